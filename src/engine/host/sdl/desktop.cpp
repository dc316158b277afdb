#include "engine/host/sdl/desktop.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/core/console.h"

namespace engine::desktop {
namespace {

// As long as the failure box gives a display to show it.
constexpr std::chrono::seconds kAnswerTime{5};

std::atomic<bool> foundSilent = false;

}  // namespace

std::string Language() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    const std::string_view locale = value;
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@:"));
    return code.size() == 2 ? std::string(code) : "en";
  }
  return "en";
}

bool HasNetwork() {
  ifaddrs* first = nullptr;
  // Where the system will not say, the download itself finds out.
  if (getifaddrs(&first) != 0) return true;
  bool found = false;
  for (const ifaddrs* each = first; each; each = each->ifa_next) {
    const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
    const bool isUp = (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    found |= isUp && (family == AF_INET || family == AF_INET6);
  }
  freeifaddrs(first);
  return found;
}

bool IsLocalUrl(std::string_view url) {
  constexpr std::string_view kAfterScheme = "://";
  constexpr std::array<std::string_view, 3> kOwnNames{"localhost", "127.0.0.1", "[::1]"};
  if (url.starts_with("file:")) return true;
  const std::size_t schemeEnd = url.find(kAfterScheme);
  if (schemeEnd == std::string_view::npos) return false;
  const std::string_view rest = url.substr(schemeEnd + kAfterScheme.size());
  return std::ranges::any_of(kOwnNames, [rest](std::string_view name) {
    return rest.starts_with(name) && (rest == name || rest[name.size()] == ':' || rest[name.size()] == '/');
  });
}

std::int64_t FreeMegabytes(const std::filesystem::path& folder) {
  constexpr std::uintmax_t kMegabyte = 1 << 20;
  std::error_code error;
  const std::filesystem::space_info space = std::filesystem::space(folder, error);
  return error ? 0 : static_cast<std::int64_t>(space.available / kMegabyte);
}

const char* VideoDriver() {
  const auto variable = [](const char* name) -> const char* {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
  };
  // Left to itself, SDL falls back to a driver that shows nothing.
  if (const char* chosen = variable("SDL_VIDEODRIVER")) return chosen;
  if (variable("WAYLAND_DISPLAY")) return "x11,wayland";
  if (variable("DISPLAY")) return "x11";
  throw std::runtime_error(
      "There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

void ExpectTheDisplayToAnswer(std::string_view videoDriver) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display || videoDriver.find("x11") == videoDriver.npos) return;
  struct Answer {
    std::mutex mutex;
    std::condition_variable came;
    bool done = false;
  };
  const auto answer = std::make_shared<Answer>();
  // The thread opens a connection of its own, closes it, and says so. One that never hears back is left to
  // wait, and ends with the process; no other thread touches the display before it is done.
  std::thread([answer] {
    if (Display* connection = XOpenDisplay(nullptr)) XCloseDisplay(connection);
    const std::lock_guard lock(answer->mutex);
    answer->done = true;
    answer->came.notify_all();
  }).detach();
  std::unique_lock lock(answer->mutex);
  if (answer->came.wait_for(lock, kAnswerTime, [&answer] { return answer->done; })) return;
  foundSilent = true;
  throw std::runtime_error(fmt::format("The display {} does not answer", display));
}

bool HasFoundASilentDisplay() { return foundSilent; }

void OpenUrl(std::string_view url) {
  // The opener would take it for an option.
  const bool refused = url.starts_with('-');
  if (refused || SDL_OpenURL(std::string(url).c_str()) != 0) console::Warning("Cannot open {}", url);
}

}  // namespace engine::desktop
