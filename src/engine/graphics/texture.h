#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"

namespace engine {

class AssetSource;

// A picture that can be drawn and read. Its pixels are premultiplied, and reach the graphics card when they
// are first drawn. Always held by a shared_ptr.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  struct Rows {
    int first = 0;
    int count = 0;
  };

  explicit Texture(Bitmap premultiplied);
  // Transparent black.
  Texture(int width, int height) : Texture(Bitmap(width, height)) {}

  // From an ordinary, not premultiplied, PNG. Throws when it is damaged.
  static std::shared_ptr<Texture> FromPng(std::span<const std::uint8_t> bytes);
  static std::shared_ptr<Texture> Load(AssetSource& source, std::string_view name);

  int Width() const { return bitmap_.Width(); }
  int Height() const { return bitmap_.Height(); }
  const Bitmap& GetBitmap() const { return bitmap_; }
  void Paste(const Bitmap& premultiplied, int x, int y);

  // These count from the bottom left, as scenes do, in colours that are not premultiplied. Reading beyond
  // an edge gives that edge.
  Color GetPixel(int x, int y) const;
  Color GetPixelBilinear(float u, float v) const;
  std::vector<Color> GetPixels() const;
  void SetPixels(std::span<const Color> colors);

  // Paints a white block there, from which plain shapes are drawn without a change of texture.
  static constexpr int kSolidBlockSize = 4;
  void ReserveSolidBlock(int x, int y);
  std::optional<Vec2> SolidUv() const { return solidUv_; }

  // Lets a device send only what changed since the revision that it holds; it starts with revision 0.
  std::uint32_t Revision() const { return revision_; }
  Rows RowsChangedSince(std::uint32_t revision) const;

 private:
  Bitmap bitmap_;
  std::optional<Vec2> solidUv_;
  std::uint32_t revision_ = 1;
  std::vector<std::uint32_t> rowRevisions_;
};

using TexturePtr = std::shared_ptr<Texture>;

// A part of a texture: the texture coordinates of two opposite corners.
struct UvRect {
  Vec2 bottomLeft{0, 1};
  Vec2 topRight{1, 0};

  // From pixels counted from the top left.
  static UvRect OfPixels(const Texture& texture, int x, int y, int width, int height);

  Vec2 At(Vec2 fraction) const { return bottomLeft + (topRight - bottomLeft) * fraction; }
};

// Rounds to eight bits a channel and multiplies by alpha.
Pixel Premultiplied(Color color);

}  // namespace engine
