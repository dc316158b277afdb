/*
 * Opens the game's window and fits a screen of fixed size into it, whatever shape the player drags
 * it to. One scale, the largest at which the whole screen fits, sizes the picture, converts points
 * both ways and corrects the density. SDL's video must be started before the window is made, and
 * the window before its presenter.
 */
#include "engine/host/sdl/game_window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/graphics/scene_drawing.h"
#include "engine/host/sdl/desktop.h"
#include "engine/host/sdl/presenter.h"

namespace engine {
namespace {

// Leaves room for the title bar.
constexpr float kDesktopShare = 0.92f;
constexpr float kSmallestScale = 0.2f;
constexpr float kUsualDpi = 96;

}  // namespace

GameWindow::Video::Video(bool offscreen) {
  const char* driver = offscreen ? "offscreen" : desktop::VideoDriver();
  // Must precede SDL's start, which could wait for ever on a silent display.
  desktop::ExpectTheDisplayToAnswer(driver);
  // The override makes this choice win over the environment; the hint is reset once SDL has
  // started.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  // The signals to quit are QuitSignals' to hear.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Or the click that brings the window back would be lost.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Keeps a touch from arriving a second time as a mouse event.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (result != 0) throw std::runtime_error(fmt::format("Cannot open the display: {}", SDL_GetError()));
}

GameWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GameWindow::GameWindow(const Options& options)
    : screenSize_(options.screenSize), video_(options.offscreen), window_(nullptr, SDL_DestroyWindow) {
  // Starting from 1, the scale can only shrink the window. A 720 by 1280 screen on a usable area
  // of 1920 by 1080 gets 0.776, a window of 559 by 994.
  float scale = 1;
  if (SDL_Rect desktop; options.fitDesktop && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    scale = std::min(scale, ScaleIn(Vec2(desktop.w, desktop.h) * kDesktopShare));
  }
  const Int2 size(glm::round(screenSize_ * scale));
  window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 size.x, size.y,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
  const Int2 smallest(glm::ceil(screenSize_ * kSmallestScale));
  SDL_SetWindowMinimumSize(window_.get(), smallest.x, smallest.y);
  presenter_ = std::make_unique<Presenter>(window_.get());
}

GameWindow::~GameWindow() = default;

void GameWindow::Draw() {
  Int2 pixels;
  // Drawing counts real pixels, which on a dense display can outnumber the window units that Size
  // gives and pointer conversion uses.
  SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
  const Int2 picture = glm::max(Int2(glm::round(screenSize_ * ScaleIn(pixels))), 1);
  presenter_->Show(BuildDrawList(picture.x, picture.y));
}

bool GameWindow::IsBusy() const { return presenter_->IsBusy(); }

Vec2 GameWindow::Size() const {
  Int2 size;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return size;
}

Vec2 GameWindow::ToScreen(Vec2 windowPoint) const {
  // Measured from the centres, with y turned over because windows count downwards. Points in the
  // margins land outside the screen: in a 720 by 1480 window, the top left corner of a 720 by 1280
  // screen's window becomes (0, 1380).
  return screenSize_ / 2.0f + (windowPoint - Size() / 2.0f) * Vec2(1, -1) / ScaleIn(Size());
}

Vec2 GameWindow::FromScreen(Vec2 screenPoint) const {
  return Size() / 2.0f + (screenPoint - screenSize_ / 2.0f) * Vec2(1, -1) * ScaleIn(Size());
}

float GameWindow::ScreenDpi() const {
  float dpi = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), nullptr, nullptr, &dpi);
  // A window at half scale packs twice as many screen pixels into an inch, so 96 becomes 192.
  return (dpi > 0 ? dpi : kUsualDpi) / ScaleIn(Size());
}

float GameWindow::ScaleIn(Vec2 area) const {
  return std::min(area.x / screenSize_.x, area.y / screenSize_.y);
}

}  // namespace engine
