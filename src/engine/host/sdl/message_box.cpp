// The desktop's one-button box, in a process of its own: the game can always end it, and does not wait for
// a display that never answers.
#include <SDL.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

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

// In the box's process: shows it, writes a byte to `shown` once it is on the screen, and returns once it has
// been closed. Answers the process's status.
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

}  // namespace

void ShowMessage(const std::string& title, const std::string& text,
                 std::span<const std::filesystem::path> fonts) {
  int shown[2];
  if (pipe2(shown, O_CLOEXEC) != 0) return;
  const pid_t game = getpid();
  const pid_t box = fork();
  if (box == 0) {
    // A group of its own, so that the game can end it with whatever it started; and it ends with the game.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != game) _exit(EXIT_FAILURE);
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) signal(number, SIG_DFL);
    close(shown[0]);
    // What the libraries may say goes nowhere: the game's line is out already, and whoever reads the game's
    // output waits only for the game.
    if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) {
      dup2(nowhere, STDOUT_FILENO);
      dup2(nowhere, STDERR_FILENO);
    }
    // Never back into the game's own code, nor its ending.
    _exit(RunBox(title, text, fonts, shown[1]));
  }
  close(shown[1]);
  if (box > 0) {
    setpgid(box, box);
    QuitSignals::EndWithTheGame(box);
    // A display that took the connection but never answers holds the box before it shows.
    if (!WaitToRead(shown[0], kShowingTimeMs)) kill(-box, SIGKILL);
    siginfo_t end{};
    while (waitid(P_PID, box, &end, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
    // Unbound before it is reaped, while its number cannot be another's.
    QuitSignals::EndWithTheGame(0);
    while (waitpid(box, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  close(shown[0]);
}

}  // namespace engine::desktop
