#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// What a window shows, as the X server has it.
struct Picture {
  struct Colour {
    int r = 0, g = 0, b = 0;
  };

  int width = 0, height = 0;
  std::vector<Colour> pixels;

  // At a point given in fractions of the width and height.
  Colour At(double x, double y) const;
  Colour At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A window of another program on an X display, seen through the server and worked by xdotool, as a user
// would: the clicks and keys are the server's own, never events sent to the window.
class DesktopWindow {
 public:
  // The first window that the program shows on that display. Throws when none shows within a minute.
  DesktopWindow(std::string display, std::string_view title);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  Picture Look() const;
  // At a point given in fractions of the window's width and height.
  void Click(double x, double y) const;
  void Type(std::string_view key) const;

 private:
  void Xdotool(std::string_view commands) const;

  std::string display_;
  void* connection_ = nullptr;
  unsigned long id_ = 0;
};

}  // namespace testing_support
