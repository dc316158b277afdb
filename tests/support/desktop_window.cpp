#include "support/desktop_window.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "support/child.h"
#include "support/virtual_display.h"

// Last: its macros would rename what follows.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace testing_support {
namespace {

Display* Connection(void* connection) { return static_cast<Display*>(connection); }

// A window may go between two requests, as the game's does when it ends. The request that named it then fails
// and says so, where Xlib's own handler would end the whole test.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// The lowest bit of a mask, and the value under it scaled to 0..255.
int Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  const unsigned long most = mask >> shift;
  return static_cast<int>(((pixel & mask) >> shift) * 255 / most);
}

// A window straight under the root that shows and bears that title as a UTF-8 text, as xdotool cannot read
// it; such as SDL's message box.
unsigned long ShownWindowTitled(Display* display, std::string_view title) {
  const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  unsigned long found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
      continue;
    Atom type = 0;
    int format = 0;
    unsigned long length = 0, left = 0;
    unsigned char* text = nullptr;
    if (XGetWindowProperty(display, children[i], name, 0, 1024, False, utf8, &type, &format, &length, &left,
                           &text) == Success &&
        text) {
      if (std::string_view(reinterpret_cast<const char*>(text), length) == title) found = children[i];
      XFree(text);
    }
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

Picture::Colour Picture::At(double x, double y) const {
  const auto clamp = [](double fraction, int size) {
    return std::clamp(static_cast<int>(std::lround(fraction * size)), 0, size - 1);
  };
  return At(clamp(x, width), clamp(y, height));
}

DesktopWindow::DesktopWindow(std::string display, std::string_view title) : display_(std::move(display)) {
  XSetErrorHandler(IgnoreError);
  connection_ = XOpenDisplay(display_.c_str());
  if (!connection_) throw std::runtime_error("cannot open the display " + display_);
  const std::string search =
      fmt::format("DISPLAY={} xdotool search --onlyvisible --name '^{}$' 2>/dev/null", display_, title);
  Eventually([&] {
    id_ = std::strtoul(OutputOf(search).c_str(), nullptr, 10);
    if (id_ == 0) id_ = ShownWindowTitled(Connection(connection_), title);
    return id_ != 0;
  });
  if (id_ == 0) {
    XCloseDisplay(Connection(connection_));
    throw std::runtime_error(fmt::format("no window \"{}\" showed on {}", title, display_));
  }
  // With no window manager the keys go where the server's focus is.
  Xdotool(fmt::format("windowfocus --sync {}", id_));
}

DesktopWindow::~DesktopWindow() { XCloseDisplay(Connection(connection_)); }

Picture DesktopWindow::Look() const {
  Display* display = Connection(connection_);
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, id_, &attributes)) throw std::runtime_error("the window has gone");
  Picture picture{.width = attributes.width, .height = attributes.height};
  XImage* image = XGetImage(display, id_, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) throw std::runtime_error("the window cannot be read");
  picture.pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      picture.pixels.push_back({Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                                Channel(pixel, image->blue_mask)});
    }
  }
  XDestroyImage(image);
  return picture;
}

void DesktopWindow::Click(double x, double y) const {
  XWindowAttributes attributes{};
  XGetWindowAttributes(Connection(connection_), id_, &attributes);
  Xdotool(fmt::format("mousemove --window {} {} {} click --window 0 1", id_,
                      std::lround(x * attributes.width), std::lround(y * attributes.height)));
}

void DesktopWindow::Type(std::string_view key) const {
  Xdotool(fmt::format("key --window 0 --delay 0 {}", key));
}

void DesktopWindow::Xdotool(std::string_view commands) const {
  const std::string command = fmt::format("DISPLAY={} xdotool {} 2>&1", display_, commands);
  if (const std::string output = OutputOf(command); !output.empty()) {
    throw std::runtime_error(fmt::format("xdotool {}: {}", commands, output));
  }
}

}  // namespace testing_support
