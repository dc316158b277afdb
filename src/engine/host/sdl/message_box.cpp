// The desktop's one-button box, in a program of its own, the game's own program started anew: the game can
// always end it, does not wait for a display that never answers, and shares with it nothing of what its
// libraries hold.
#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <vector>

#include "engine/assets/files.h"
#include "engine/host/sdl/desktop.h"
#include "engine/host/sdl/message_box_picture.h"
#include "engine/host/sdl/quit_signals.h"
#include "engine/host/sdl/wait_to_read.h"

namespace engine::desktop {
namespace {

// A display that has not shown the box by then is taken to be one that never will.
constexpr int kShowingTimeMs = 5000;
// Room for the window's frame on the screen.
constexpr float kScreenShare = 0.9f;
constexpr SDL_Rect kUsualScreen{0, 0, 1024, 768};
// Far more than any line of the game's.
constexpr std::size_t kLongestMessage = 1 << 20;

FontPair ReadFonts(std::span<const std::filesystem::path> files) {
  FontPair fonts;
  for (const std::filesystem::path& file : files) {
    std::optional<Bytes> bytes = ReadFile(file, kAnySize);
    if (!bytes) continue;
    try {
      (fonts.main ? fonts.fallback : fonts.main) = std::make_shared<Font>(std::move(*bytes));
    } catch (const std::runtime_error&) {
      continue;
    }
    if (fonts.fallback) break;
  }
  return fonts;
}

void Show(SDL_Window* window, const MessageBoxPicture& picture, bool pressed) {
  Bitmap bitmap = picture.Draw(pressed);
  SDL_Surface* drawn =
      SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Pixels().data(), bitmap.Width(), bitmap.Height(), 32,
                                         bitmap.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  if (drawn && shown) {
    SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(drawn, nullptr, shown, nullptr);
    SDL_UpdateWindowSurface(window);
  }
  SDL_FreeSurface(drawn);
}

bool Closes(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return true;
  if (event.type == SDL_WINDOWEVENT) return event.window.event == SDL_WINDOWEVENT_CLOSE;
  if (event.type != SDL_KEYDOWN) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE;
}

// In the box's program: shows it, writes a byte to `shown` once it is on the screen, and returns once it has
// been closed. Answers the program's status.
int RunBox(const std::string& title, const std::string& text, std::span<const std::filesystem::path> fonts,
           int shown) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Drawn by the processor, so that this process needs no OpenGL of its own.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  try {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, VideoDriver(), SDL_HINT_OVERRIDE);
  } catch (const std::runtime_error&) {
    return EXIT_FAILURE;
  }
  const FontPair fontPair = ReadFonts(fonts);
  if (!fontPair.main || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
  SDL_Rect screen = kUsualScreen;
  SDL_GetDisplayUsableBounds(0, &screen);
  const MessageBoxPicture picture(title, text, fontPair,
                                  Int2(glm::floor(Vec2(screen.w, screen.h) * kScreenShare)));
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        picture.Size().x, picture.Size().y, 0);
  if (!window) return EXIT_FAILURE;
  Show(window, picture, false);
  const char done = 1;
  while (write(shown, &done, 1) < 0 && errno == EINTR) {
  }
  close(shown);

  // The button answers as it is pressed, and acts once it is let go over it.
  bool pressing = false, pressed = false;
  for (SDL_Event event; SDL_WaitEvent(&event) && !Closes(event);) {
    const Vec2 point(event.button.x, event.button.y);
    const bool wasPressed = pressed;
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
      pressing = pressed = picture.IsOnButton(point);
    } else if (event.type == SDL_MOUSEMOTION && pressing) {
      pressed = picture.IsOnButton(Vec2(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
      if (pressing && picture.IsOnButton(point)) break;
      pressing = pressed = false;
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      Show(window, picture, pressed);
    }
    if (pressed != wasPressed) Show(window, picture, pressed);
  }
  return EXIT_SUCCESS;
}

// What the game sends the box: its own process number, the title, the text and the fonts, each ended by a
// NUL.
std::string Fields(const std::string& title, const std::string& text,
                   std::span<const std::filesystem::path> fonts) {
  std::string message;
  for (const std::string& field : {std::to_string(getpid()), title, text}) (message += field) += '\0';
  for (const std::filesystem::path& font : fonts) (message += font.string()) += '\0';
  return message;
}

}  // namespace

void ShowMessage(const std::string& title, const std::string& text,
                 std::span<const std::filesystem::path> fonts) {
  int channel[2];
  if (HasFoundASilentDisplay() || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0) return;
  // The box's standard input is its end of the channel; what the libraries may say goes nowhere, as the
  // game's line is out already, and whoever reads the game's output waits only for the game.
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, channel[1], STDIN_FILENO);
  for (const int output : {STDOUT_FILENO, STDERR_FILENO})
    posix_spawn_file_actions_addopen(&files, output, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  // A group of its own, so that the game can end it with whatever it started; and the quit signals do to it
  // what they do to any program.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  posix_spawnattr_setpgroup(&attributes, 0);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, number);
  posix_spawnattr_setsigdefault(&attributes, &signals);

  std::string program = program_invocation_name, option(kMessageBoxOption);
  char* arguments[] = {program.data(), option.data(), nullptr};
  pid_t box = 0;
  const bool started = posix_spawn(&box, "/proc/self/exe", &files, &attributes, arguments, environ) == 0;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  close(channel[1]);
  if (started) {
    QuitSignals::EndWithTheGame(box);
    const std::string message = Fields(title, text, fonts);
    for (std::string_view rest = message; !rest.empty();) {
      const ssize_t sent = send(channel[0], rest.data(), rest.size(), MSG_NOSIGNAL);
      if (sent < 0 && errno == EINTR) continue;
      if (sent <= 0) break;
      rest.remove_prefix(static_cast<std::size_t>(sent));
    }
    shutdown(channel[0], SHUT_WR);
    // A display that took the connection but never answers holds the box before it shows.
    if (!WaitToRead(channel[0], kShowingTimeMs)) kill(-box, SIGKILL);
    siginfo_t end{};
    while (waitid(P_PID, box, &end, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
    // Unbound before it is reaped, while its number cannot be another's.
    QuitSignals::EndWithTheGame(0);
    while (waitpid(box, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  close(channel[0]);
}

int RunMessageBox() {
  // It ends with the game; a game that has ended already is no longer its parent.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  std::string message;
  char buffer[4096];
  for (ssize_t got = 0; (got = read(STDIN_FILENO, buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 || message.size() > kLongestMessage) return EXIT_FAILURE;
    message.append(buffer, static_cast<std::size_t>(got));
  }
  std::vector<std::string> fields;
  for (std::size_t begin = 0, end = 0; (end = message.find('\0', begin)) != message.npos; begin = end + 1)
    fields.push_back(message.substr(begin, end - begin));
  if (fields.size() < 3 || fields[0] != std::to_string(getppid())) return EXIT_FAILURE;
  const std::vector<std::filesystem::path> fonts(fields.begin() + 3, fields.end());
  return RunBox(fields[1], fields[2], fonts, STDIN_FILENO);
}

}  // namespace engine::desktop
