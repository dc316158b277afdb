#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

// What the operating system knows about the machine.
namespace engine::desktop {

// A two-letter code; "en" when none is set.
std::string Language();
// Whether any interface but the loopback is up and has an address.
bool HasNetwork();
// Whether the address is a file, or a server on this machine.
bool IsLocalUrl(std::string_view url);
std::int64_t FreeMegabytes(const std::filesystem::path& folder);
// The video driver for a window on the desktop. Throws std::runtime_error, with a line for the player, where
// there is none.
const char* VideoDriver();
// Throws std::runtime_error, with a line that names the display, where the X display that `videoDriver`
// would open takes the connection but does not answer within a few seconds; SDL would wait for it for ever.
// Any other display, and one that refuses the connection, is left to SDL.
void ExpectTheDisplayToAnswer(std::string_view videoDriver);
// Whether ExpectTheDisplayToAnswer has found a display that does not answer.
bool HasFoundASilentDisplay();
// Shows the text, fitted to the screen, in a box with one button, and returns once that is pressed or the
// box is closed, or a quit signal is heard; at once where no display can be opened or one has been found
// silent, and after a few seconds where the display does not answer. The box is this program started anew
// with `kMessageBoxOption`, which its main hands to RunMessageBox; it never outlives this process. The first
// of `fonts` that can be read draws the text, and the next the characters that it lacks.
void ShowMessage(const std::string& title, const std::string& text,
                 std::span<const std::filesystem::path> fonts);
inline constexpr std::string_view kMessageBoxOption = "--message-box";
// The box's own program: takes what ShowMessage sends on the standard input, and answers its status.
int RunMessageBox();
// Hands it to the desktop's opener as one argument, never as part of a command line.
void OpenUrl(std::string_view url);

}  // namespace engine::desktop
