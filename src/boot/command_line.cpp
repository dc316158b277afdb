/*
 * Turns a command line into GameOptions, runs the program with them and makes an exit status of
 * the outcome. RunProgram registers the options, and while CLI11 parses, the callback of an option
 * converts its text and writes into the one GameOptions, so a bad value ends the parse by an
 * exception. The data folder gets its default after the parse, and then the program's own function
 * takes over.
 */
#include "boot/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/value/parse_utility.h"
#include "engine/host/sdl/quit_signals.h"
#include "engine/net/url.h"

namespace Melvo {
namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;
constexpr int kLargestPort = 65535;

Int2 ParseSize(std::string_view text) {
  const auto side = [](std::string_view digits) {
    // Text that is no number becomes 0, which is under the smallest side, so the one range test
    // refuses both.
    const int pixels = ParsingExtensions::TryParse<int>(digits).value_or(0);
    // Both ends are allowed: 120 and 8192 pass, 119 and 8193 do not.
    if (pixels >= kSmallestSide && pixels <= kLargestSide) return pixels;
    throw std::runtime_error(fmt::format("--size must be like 720x1280, with each side from {} to {}",
                                         kSmallestSide, kLargestSide));
  };
  // The first x parts the sides, so "720x1280" gives {720, 1280}.
  const std::size_t cross = text.find('x');
  return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

// The scheme may come in any case. An address that could never work would only fail at the first download,
// and be taken for the connection there; it is read as every fetch will read it.
std::string ParseContentUrl(std::string_view text) {
  // Not echoed: a control character would work on the terminal.
  if (engine::HoldsBlankOrControl(text))
    throw std::runtime_error("--content-url must hold no blank or control character; write a blank as %20");
  const std::string url = engine::WithLowerCaseScheme(text);
  // Without a colon this is the whole text, so a bare "http" would look like a good scheme; the
  // next line therefore tests for the colon too.
  const std::string_view scheme = std::string_view(url).substr(0, url.find(':'));
  if (url.find(':') == url.npos || (scheme != "http" && scheme != "https" && scheme != "file"))
    throw std::runtime_error("--content-url must be an http, https or file address");
  engine::FolderUrl folder = engine::ReadFolderUrl(url);
  switch (folder.fault) {
    // The answer is the address as ReadFolderUrl gives it back, not the text as it was typed.
    case engine::FolderUrlFault::None: return std::move(folder.url);
    case engine::FolderUrlFault::NoServer:
      throw std::runtime_error(fmt::format("--content-url {} names no server", text));
    case engine::FolderUrlFault::NoPort:
      throw std::runtime_error(
          fmt::format("--content-url {} names no port from 1 to {}", text, kLargestPort));
    case engine::FolderUrlFault::QueryOrFragment:
      throw std::runtime_error(
          fmt::format("--content-url {} goes on after its folder, with a ? or a #", text));
    // Leaves the switch for the last throw, which adds the reader's own reason.
    case engine::FolderUrlFault::Other: break;
  }
  throw std::runtime_error(fmt::format("--content-url {} cannot be fetched: {}", text, folder.why));
}

// XDG_DATA_HOME counts only as an absolute path; unset, empty or relative, it gives way to HOME.
// With HOME=/home/player alone, the folder is /home/player/.local/share/zirize.
std::filesystem::path DefaultDataDir() {
  const auto folderIn = [](const char* variable) {
    const char* value = std::getenv(variable);
    // getenv gives null for an unset variable, and a path must not be built from null.
    return std::filesystem::path(value ? value : "");
  };
  if (const auto data = folderIn("XDG_DATA_HOME"); data.is_absolute()) return data / "zirize";
  if (const auto home = folderIn("HOME"); !home.empty()) return home / ".local/share/zirize";
  throw std::runtime_error("There is no home folder; name a data folder with --data-dir");
}

// The callbacks keep a reference to `options` and run during the parse, so it must still be alive
// then.
void AddGameOptions(CLI::App& app, GameOptions& options) {
  const auto add = [&](const char* name, const char* type, const char* help,
                       std::function<void(const std::string&)> take) {
    app.add_option_function(name, take, help)->type_name(type);
  };
  add("--data-dir", "DIR",
      "Where the save, options and downloads are kept (default: $XDG_DATA_HOME/zirize, or "
      "~/.local/share/zirize where that is not set)",
      [&options](const std::string& value) { options.dataDir = value; });
  add("--settings", "FILE", "The settings, in place of the build's own",
      [&options](const std::string& value) { options.settingsFile = value; });
  add("--content-url", "URL",
      "The content server: the http, https or file address of a folder that holds Linux/, as "
      "`zirize-content pack` makes it (default: the build's own content folder)",
      [&options](const std::string& value) { options.contentUrl = ParseContentUrl(value); });
  add("--size", "WxH", "The screen's size in pixels (default: 720x1280)",
      [&options](const std::string& value) { options.size = ParseSize(value); });
  // One flag does two things: it sets `developer`, and it widens the console's echo from Warning
  // to Info.
  app.add_flag("--developer", options.developer, "Show the developer panel's button and every console line")
      ->each([&options](const std::string&) { options.echoLevel = engine::console::Level::Info; });
}

}  // namespace

int RunProgram(const GameProgram& program, int argc, char** argv) {
  // Nobody may be reading the error stream, and the game still has work to do.
  engine::SurviveGoneReaders();
  CLI::App app(program.description, program.name);
  try {
    GameOptions options;
    std::string operand;
    AddGameOptions(app, options);
    // A program without an operand adds no argument here, and its run gets an empty string.
    if (!program.operand.empty()) app.add_option(program.operand, operand, program.operandHelp)->required();
    app.footer(program.footer);
    app.parse(argc, argv);
    // Waits until the parse is over, so that --help, or a --data-dir on a machine without a home
    // folder, does not fail for want of HOME.
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
    program.run(options, operand);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    // CLI11 throws a Success for --help. It is a std::exception as well, so it must be caught
    // before the handler below, which would make a failure of it.
    return app.exit(request);
  } catch (const std::exception& error) {
    // Not fmt::print, which throws where the stream's reader has gone.
    const std::string line = engine::console::OneLine(error.what());
    std::fprintf(stderr, "%s: %s\n", program.name.c_str(), line.c_str());
    // CLI11's parse errors end here too, so a bad command line gives this status and not one of
    // CLI11's own codes.
    return EXIT_FAILURE;
  }
}

}  // namespace Melvo
