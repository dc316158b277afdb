/*
 * Pastes and premultiplies pictures in memory, and converts them from and to PNG with SDL_image.
 * Decoding checks the size in the header, loads a surface, brings it to RGBA and copies it row by
 * row. Encoding wraps the bitmap's pixels in a surface and collects the written bytes through a
 * stream that appends to a vector.
 */
#include "engine/graphics/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr std::uint32_t kLargestSide = 8192;
// A PNG opens with an 8-byte signature, then the first chunk's 4-byte length and 4-byte type,
// which puts the width at 16 and the height at 20.
constexpr std::size_t kPngWidthOffset = 16;
constexpr std::size_t kPngHeightOffset = 20;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

std::runtime_error PngError(const char* what) { return std::runtime_error(std::string("PNG: ") + what); }

// Needs four bytes from `offset` on; 0, 0, 1, 44 gives 300.
std::uint32_t BigEndianAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::uint8_t byte : bytes.subspan(offset, sizeof value)) value = value << 8 | byte;
  return value;
}

// A damaged header must not make the decoder ask for gigabytes.
bool HasSaneSize(std::span<const std::uint8_t> png) {
  // The length comes first, so that shorter input is refused before the header fields are read.
  return png.size() >= kPngHeightOffset + sizeof(std::uint32_t) &&
         BigEndianAt(png, kPngWidthOffset) <= kLargestSide &&
         BigEndianAt(png, kPngHeightOffset) <= kLargestSide;
}

// SDL expects the number of objects written, not bytes, and takes a smaller number than `count`
// for a failure.
std::size_t AppendToVector(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
  auto& bytes = *static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
  const auto* first = static_cast<const std::uint8_t*>(data);
  bytes.insert(bytes.end(), first, first + size * count);
  return count;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
  // Clips to this bitmap: a source 10 wide pasted at x = -3 fills columns 0 to 6, read from its
  // column 3 on.
  const int left = std::max(x, 0);
  const int right = std::min(x + source.width_, width_);
  if (left >= right) return;
  for (int row = std::max(y, 0); row < std::min(y + source.height_, height_); ++row) {
    std::copy_n(&source.pixels_[(row - y) * source.width_ + left - x], right - left, &At(left, row));
  }
}

void Bitmap::Premultiply() {
  for (Pixel& pixel : pixels_) {
    // Adding 127 rounds to the nearest value: 100 at alpha 129 is 50.6 and becomes 51, where plain
    // division would give 50.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
}

Bitmap DecodePng(std::span<const std::uint8_t> bytes) {
  if (!HasSaneSize(bytes)) throw PngError("damaged header");
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  Surface rgba(IMG_LoadPNG_RW(stream.get()), SDL_FreeSurface);
  // A conversion copies the picture even when it has nothing to change.
  if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    // A failed conversion leaves null here, which the check below reports along with a failed
    // load.
    rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!rgba) throw PngError(SDL_GetError());

  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    // The pitch is a row's length in bytes and may include padding, so rows are found by it and
    // not by the width.
    const auto* row = static_cast<const Pixel*>(rgba->pixels) + y * (rgba->pitch / sizeof(Pixel));
    std::copy_n(row, rgba->w, &bitmap.At(0, y));
  }
  return bitmap;
}

std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap) {
  // The surface borrows the bitmap's pixels without a copy, and freeing it leaves them in place.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                            const_cast<Pixel*>(bitmap.Pixels().data()), bitmap.Width(), bitmap.Height(),
                            8 * sizeof(Pixel), bitmap.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  std::vector<std::uint8_t> bytes;
  SDL_RWops stream{};
  stream.write = AppendToVector;
  stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
  stream.hidden.unknown.data1 = &bytes;
  // The 0 tells SDL_image not to close the stream, which lives on this stack frame.
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) throw PngError(SDL_GetError());
  return bytes;
}

}  // namespace engine
