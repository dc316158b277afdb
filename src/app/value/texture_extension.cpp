/*
 * Resizes a picture by going through the pixels of the result, mapping each back to a place in the
 * source and letting the filter work out a colour there. The source is only read, and the result
 * is a new texture.
 */
#include "app/value/texture_extension.h"

#include "app/prelude.h"

namespace Melvo::TextureExtension {
namespace {

// In all three, `at` is in the source's pixels.
Color Nearest(const Texture& source, Vec2 at) {
  // In the default rounding mode halves go to the even neighbour: 0.5 reads pixel 0 and 1.5 reads
  // pixel 2.
  return source.GetPixel(static_cast<int>(std::nearbyint(at.x)), static_cast<int>(std::nearbyint(at.y)));
}

// Blends along x in two rows, then between the rows. At x = 2.25 columns 2 and 3 mix with weight
// 0.25; at a whole number both are the same column.
Color Bilinear(const Texture& source, Vec2 at) {
  const Int2 low(glm::floor(at));
  const Int2 high(glm::ceil(at));
  const Vec2 weight = at - Vec2(low);
  const auto row = [&](int y) {
    return Lerp(source.GetPixel(low.x, y), source.GetPixel(high.x, y), weight.x);
  };
  return Lerp(row(low.y), row(high.y), weight.y);
}

// Averages the pixels touched by a box of size `area` around `at`, clipped to the source. With
// `at.x` 2 and a width of 2 these are columns 1 and 2, as `end` is exclusive.
Color Mean(const Texture& source, Vec2 at, Vec2 area) {
  const Int2 size(source.Width(), source.Height());
  const Int2 begin = glm::max(Int2(glm::floor(at - area * 0.5f)), Int2(0));
  const Int2 end = glm::min(Int2(glm::ceil(at + area * 0.5f)), size);
  Color sum = kClear;
  int count = 0;
  for (int y = begin.y; y < end.y; ++y) {
    for (int x = begin.x; x < end.x; ++x, ++count) sum = sum + source.GetPixel(x, y);
  }
  // The fallback avoids a division by zero when the box holds no pixel.
  return count == 0 ? Nearest(source, at) : sum * (1.0f / static_cast<float>(count));
}

Color Sample(const Texture& source, Vec2 at, Vec2 area, FilterMode filter) {
  switch (filter) {
    case FilterMode::Nearest: return Nearest(source, at);
    case FilterMode::Biliner: return Bilinear(source, at);
    case FilterMode::Average: return Mean(source, at, area);
  }
  return kClear;
}

}  // namespace

TexturePtr ResizeTexture(const Texture& source, float width, float height, FilterMode filter) {
  const Vec2 wanted(width, height);
  const Vec2 sourceSize(source.Width(), source.Height());
  // The pixel count is cut to whole numbers, but the scale below uses the uncut size. A width of
  // 2.5 from 5 pixels gives two columns, read at 0 and 2.
  const Int2 size = glm::max(Int2(wanted), Int2(0));
  auto result = std::make_shared<Texture>(size.x, size.y);
  if (source.Width() == 0 || source.Height() == 0) return result;

  std::vector<Color> pixels;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Dividing by `wanted` works here because the loops run only when both sides are at least 1.
      pixels.push_back(Sample(source, Vec2(x, y) / wanted * sourceSize, sourceSize / wanted, filter));
    }
  }
  result->SetPixels(pixels);
  return result;
}

}  // namespace Melvo::TextureExtension
