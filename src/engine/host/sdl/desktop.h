#pragma once

#include <cstdint>
#include <filesystem>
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
// Shows the text in a box with one button, and returns once that is pressed or the box is closed. Returns
// at once where no display can be opened.
void ShowMessage(const std::string& title, const std::string& text);
// Hands it to the desktop's opener as one argument, never as part of a command line.
void OpenUrl(std::string_view url);

}  // namespace engine::desktop
