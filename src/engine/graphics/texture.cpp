/*
 * Holds premultiplied pixels and converts them to and from plain colors. The bitmap counts rows
 * from the top, while GetPixel, GetPixels and SetPixels count them from the bottom. Paste and
 * SetPixels stamp the rows they touch with a new revision, from which RowsChangedSince tells a
 * caller which rows are newer than the revision it knows.
 */
#include "engine/graphics/texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/assets/asset_source.h"

namespace engine {

Pixel Premultiplied(Color color) {
  // Written so that a NaN becomes 0.
  const auto unit = [](float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; };
  const float alpha = unit(color.a) * 255;
  // Color (1, 0.5, 0) at alpha 0.5 becomes (128, 64, 0, 128).
  const auto channel = [&](float value) { return static_cast<std::uint8_t>(unit(value) * alpha + 0.5f); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

UvRect UvRect::OfPixels(const Texture& texture, int x, int y, int width, int height) {
  const Vec2 size(texture.Width(), texture.Height());
  // The first corner is the bottom left, as v grows downwards: y 20 and height 30 in a texture 100
  // high give v 0.5, then 0.2.
  return {Vec2(x, y + height) / size, Vec2(x + width, y) / size};
}

Texture::Texture(Bitmap premultiplied)
    : bitmap_(std::move(premultiplied)), rowRevisions_(bitmap_.Height(), revision_) {}

TexturePtr Texture::FromPng(std::span<const std::uint8_t> bytes) {
  Bitmap bitmap = DecodePng(bytes);
  bitmap.Premultiply();
  return std::make_shared<Texture>(std::move(bitmap));
}

TexturePtr Texture::Load(AssetSource& source, std::string_view name) {
  const auto bytes = source.Read(name);
  return bytes ? FromPng(*bytes) : nullptr;
}

void Texture::Paste(const Bitmap& premultiplied, int x, int y) {
  bitmap_.Paste(premultiplied, x, y);
  ++revision_;
  for (int row = std::max(y, 0); row < std::min(y + premultiplied.Height(), Height()); ++row) {
    rowRevisions_[row] = revision_;
  }
}

Color Texture::GetPixel(int x, int y) const {
  if (bitmap_.Pixels().empty()) return {0, 0, 0, 0};
  const Pixel pixel =
      bitmap_.At(std::clamp(x, 0, Width() - 1), std::clamp(Height() - 1 - y, 0, Height() - 1));
  // A clear pixel holds no color to recover, and its alpha would be a zero divisor below.
  if (pixel.a == 0) return {0, 0, 0, 0};
  const float alpha = pixel.a;
  return {pixel.r / alpha, pixel.g / alpha, pixel.b / alpha, alpha / 255};
}

Color Texture::GetPixelBilinear(float u, float v) const {
  // Pixel centers lie at halves: u 0.25 of a width of 4 is 0.5 here, an even mix of pixels 0 and
  // 1.
  const Vec2 at = Vec2(u * Width(), v * Height()) - 0.5f;
  const Vec2 corner = glm::floor(at);
  const Vec2 share = at - corner;
  const int x = static_cast<int>(corner.x);
  const int y = static_cast<int>(corner.y);
  return Lerp(Lerp(GetPixel(x, y), GetPixel(x + 1, y), share.x),
              Lerp(GetPixel(x, y + 1), GetPixel(x + 1, y + 1), share.x), share.y);
}

std::vector<Color> Texture::GetPixels() const {
  std::vector<Color> colors;
  colors.reserve(bitmap_.Pixels().size());
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) colors.push_back(GetPixel(x, y));
  }
  return colors;
}

void Texture::SetPixels(std::span<const Color> colors) {
  // Checked before a pixel is written, so a throw leaves the texture as it was.
  if (colors.size() != bitmap_.Pixels().size()) throw std::invalid_argument("SetPixels needs every pixel");
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x)
      bitmap_.At(x, Height() - 1 - y) = Premultiplied(colors[y * Width() + x]);
  }
  std::ranges::fill(rowRevisions_, ++revision_);
}

void Texture::ReserveSolidBlock(int x, int y) {
  Paste(Bitmap(kSolidBlockSize, kSolidBlockSize, {255, 255, 255, 255}), x, y);
  // The middle lies farthest from the neighboring pixels, which filtering could mix in.
  solidUv_ = UvRect::OfPixels(*this, x, y, kSolidBlockSize, kSolidBlockSize).At({0.5f, 0.5f});
}

// Trims unchanged rows from both ends, so those between two changes are included: changes in rows
// 2 and 5 give {2, 4}. With none, the count is 0.
Texture::Rows Texture::RowsChangedSince(std::uint32_t revision) const {
  int first = 0;
  int end = Height();
  while (first < end && rowRevisions_[first] <= revision) ++first;
  while (first < end && rowRevisions_[end - 1] <= revision) --end;
  return {first, end - first};
}

}  // namespace engine
