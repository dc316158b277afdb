#include "engine/graphics/text/text_mesh.h"

#include "engine/core/runtime.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/text/glyph_atlas.h"

namespace engine {
namespace {

// Small glyphs are kept at several positions within a pixel, or their spacing would look uneven.
constexpr float kSubpixelSteps = 3;
constexpr float kLargestSubpixelSize = 48;
// Glyphs enlarged by more than this look soft.
constexpr float kMostEnlargement = 1.15f;
constexpr float kScaleTolerance = 0.001f;

// Glyph pixels to a design pixel. It follows the text's own scale only by halving and doubling, so that an
// animation does not draw the glyphs anew in every frame.
float RasterScale(const MeshContext& context) {
  const float ownScale = glm::length(context.toScreen.yAxis) / context.pixelsPerDesignPixel;
  return context.pixelsPerDesignPixel *
         std::exp2(std::ceil(std::log2(std::clamp(ownScale / kMostEnlargement, 0.5f, 4.0f))));
}

// From glyph pixels, counted from `corner`, to the text's space.
Affine PixelGrid(const MeshContext& context, Vec2 corner, float scale) {
  const Affine& toScreen = context.toScreen;
  const float mismatch =
      glm::distance(toScreen.xAxis, {scale, 0}) + glm::distance(toScreen.yAxis, {0, scale});
  if (mismatch < kScaleTolerance) corner += (glm::round(toScreen(corner)) - toScreen(corner)) / scale;
  return {{1 / scale, 0}, {0, 1 / scale}, {corner, 0}};
}

// Numbers change while they are shown, and where a digit falls between two pixels changes with them. The
// first digit drawn at a size brings all ten at every step, so that no later frame has to draw one.
void PrepareDigits(GlyphAtlas& atlas, Font& font, const Font::Pen& pen, float steps) {
  for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
    const unsigned index = font.Find(digit).index;
    for (int step = 0; index != 0 && step < steps; ++step) {
      atlas.Get(font, index, {pen.size, static_cast<float>(step) / steps, pen.spread});
    }
  }
}

}  // namespace

void AddText(Mesh& mesh, const MeshContext& context, const TextLayout& layout, const TextFrame& frame,
             const TextCoat& coat) {
  const float scale = RasterScale(context);
  const float size = frame.fontSize * scale;
  if (coat.color.a <= 0 || !(size >= 1)) return;

  const Affine grid = PixelGrid(context, Vec2(frame.rect.min.x, frame.rect.max.y) + coat.offset, scale);
  const Vec2 room = frame.rect.Size() * scale;
  const float steps = size <= kLargestSubpixelSize ? kSubpixelSteps : 1;
  GlyphAtlas& atlas = Service<GlyphAtlas>();

  float lineTop = (room.y - layout.Size(frame.lineSpacing).y * size) * frame.spareRoomShare.y;
  for (const TextLayout::Line& line : layout.Lines()) {
    const float baseline = -std::round(lineTop + TextLayout::kBaseline * size);
    float x = (room.x - line.width * size) * frame.spareRoomShare.x;
    for (const TextLayout::Glyph& glyph : layout.GlyphsOf(line)) {
      if (!glyph.font) continue;
      const float stepped = std::round(x * steps) / steps;
      const Vec2 pen(std::floor(stepped), baseline);
      const Font::Pen glyphPen{size, stepped - pen.x, coat.spread * scale + glyph.extraWeight * size};
      const bool isDigit = glyph.character >= U'0' && glyph.character <= U'9';
      if (isDigit && !atlas.Has(*glyph.font, glyph.index, glyphPen))
        PrepareDigits(atlas, *glyph.font, glyphPen, steps);
      const auto& entry = atlas.Get(*glyph.font, glyph.index, glyphPen);
      if (entry.texture) {
        mesh.UseTexture(entry.texture);
        mesh.AddQuad({entry.rect.min + pen, entry.rect.max + pen}, coat.color, entry.uv, grid);
      }
      x += glyph.advance * size;
    }
    lineTop += TextLayout::kLineHeight * frame.lineSpacing * size;
  }
}

}  // namespace engine
