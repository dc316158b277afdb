#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

// A picture in memory, row by row from the top left.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::span<const Pixel> Pixels() const { return pixels_; }
  std::span<Pixel> Pixels() { return pixels_; }
  Pixel At(int x, int y) const { return pixels_[y * width_ + x]; }
  Pixel& At(int x, int y) { return pixels_[y * width_ + x]; }

  // Copies `source` in, without blending, with its top left corner at (x, y). What does not fit is left out.
  void Paste(const Bitmap& source, int x, int y);

  // Multiplies every colour by its alpha, the form that textures are drawn from.
  void Premultiply();

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

// Both keep the channels as they are, premultiplied or not, and throw std::runtime_error on failure.
Bitmap DecodePng(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap);

}  // namespace engine
