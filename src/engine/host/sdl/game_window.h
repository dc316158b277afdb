#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

class Presenter;

// A window that shows the game's screen as large as it fits, between black bars.
class GameWindow {
 public:
  struct Options {
    std::string title;
    Int2 screenSize{0};
    // Opens smaller than the screen where the desktop is too small for that.
    bool fitDesktop = true;
    bool offscreen = false;
  };

  // Throws std::runtime_error, with a line for the player, when there is no display or no OpenGL.
  explicit GameWindow(const Options& options);
  ~GameWindow();

  // Shows the scenes as they are now.
  void Draw();
  // Whether Draw would have to wait for the picture before.
  bool IsBusy() const;

  // Window points count from the top left, as SDL reports them; screen points from the bottom left.
  Vec2 Size() const;
  Vec2 ToScreen(Vec2 windowPoint) const;
  Vec2 FromScreen(Vec2 screenPoint) const;
  bool IsOnScreen(Vec2 screenPoint) const { return Rect{Vec2(0), screenSize_}.Contains(screenPoint); }
  // Pixels of the game's screen to an inch of the monitor.
  float ScreenDpi() const;

 private:
  struct Video {
    explicit Video(bool offscreen);
    ~Video();
  };

  float ScaleIn(Vec2 area) const;

  Vec2 screenSize_;
  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<Presenter> presenter_;
};

}  // namespace engine
