/*
 * Tests that text bound for the terminal becomes one harmless-looking line: line breaks turn into
 * spaces, while other control characters and bytes that are not valid UTF-8 are spelled out as
 * hex. The first test calls OneLine directly, the second catches what a warning really writes to
 * stderr.
 */
#include "engine/core/console.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/assets/files.h"
#include "support/temp_folder.h"

namespace engine::console {
namespace {

using namespace std::string_view_literals;

// What goes to a terminal cannot work on it, whatever a path or a server's text held.
TEST(Console, ALineForTheTerminalShowsEveryControlCharacterAndStrayByte) {
  // Control characters count in their two-byte UTF-8 form too, and so do an overlong zero (C0 80)
  // and a character cut short. Some literals are split because a hex escape would otherwise
  // swallow the "2" after it.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Cannot write to /tmp/a b: Not a directory", "Cannot write to /tmp/a b: Not a directory"},
      {"음악 가사/曲 é \xEF\xBF\xBD", "음악 가사/曲 é \xEF\xBF\xBD"},
      {"could not be read.\nCheck the folder.", "could not be read. Check the folder."},
      {"data\x1B[2J/x", "data\\x1B[2J/x"},
      {"a\tb\rc\x7F", "a\\x09b\\x0Dc\\x7F"},
      {"a\0b"sv, "a\\x00b"},
      {"\xC2\x9B"
       "2J",
       "\\xC2\\x9B2J"},
      {"\xC2\xA0", "\xC2\xA0"},
      {"\x9B"
       "2J \xFF \xC0\x80",
       "\\x9B2J \\xFF \\xC0\\x80"},
      {"cut \xEA\xB0", "cut \\xEA\\xB0"},
  };
  for (const auto& [text, line] : cases) EXPECT_EQ(OneLine(text), line) << text;
}

TEST(Console, AnEchoedLineIsOneLineForTheTerminal) {
  testing_support::TempFolder folder;
  const std::filesystem::path caught = folder.Path() / "stderr";
  // Flushed on both sides of the swap, so that buffered text ends up where it was meant to go.
  std::fflush(stderr);
  const int kept = dup(STDERR_FILENO);
  const int file = open(caught.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  dup2(file, STDERR_FILENO);
  Warning("{} is not read", "data\x1B[2J\nnext");
  std::fflush(stderr);
  // Put back before the check, so that a failure message is not caught in the file.
  dup2(kept, STDERR_FILENO);
  close(file);
  close(kept);
  EXPECT_EQ(AsText(ReadFile(caught, kAnySize).value()), "warning: data\\x1B[2J next is not read\n");
}

}  // namespace
}  // namespace engine::console
