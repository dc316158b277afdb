#include "engine/host/sdl/message_box_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "engine/graphics/text/utf8.h"

namespace engine {
namespace {

// The game's colours: an espresso ground, a cream card, rosewood and espresso letters, an amber action.
constexpr Pixel kGround{0x24, 0x17, 0x12, 0xFF};
constexpr Pixel kCard{0xF6, 0xEE, 0xE2, 0xFF};
constexpr Pixel kHeadline{0x4A, 0x2A, 0x1E, 0xFF};
constexpr Pixel kBody{0x24, 0x17, 0x12, 0xFF};
constexpr Pixel kAction{0xE2, 0x96, 0x45, 0xFF};
constexpr Pixel kPressedAction{0xC2, 0x7A, 0x30, 0xFF};
constexpr Pixel kShadow{0, 0, 0, 0xFF};

// At full size, on an 8-pixel grid. The card stands off the window's edge by enough for its shadow.
constexpr float kInset = 16;
constexpr float kPadding = 32;
constexpr float kCornerRadius = 24;
constexpr float kShadowBlur = 12;
constexpr float kShadowDrop = 4;
constexpr float kShadowStrength = 0.5f;
// A comfortable measure for reading, where the screen has room for it.
constexpr float kMeasure = 608;
constexpr float kNarrowest = 320;
constexpr float kTitleSize = 32;
constexpr float kTextSize = 24;
constexpr float kCaptionSize = 28;
// In line heights.
constexpr float kTitleSpacing = 1;
constexpr float kTextSpacing = 1.25f;
constexpr float kTitleGap = 16;
constexpr float kButtonGap = 32;
constexpr Vec2 kButtonSize{192, 72};
constexpr std::string_view kCaption = "OK";
// Smaller screens take the whole box smaller, by these steps; at the last the text is 12 pixels high.
constexpr float kScales[] = {1, 0.875f, 0.75f, 0.625f, 0.5f};
constexpr std::string_view kLeftOut = "…";

// How much of the pixel at `point` a rounded rectangle covers; `blur` spreads its edge over more pixels.
float Coverage(const Rect& rect, float radius, Vec2 point, float blur = 0.5f) {
  const Vec2 q = glm::abs(point - rect.Center()) - (rect.Size() * 0.5f - radius);
  const float outside = glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  return std::clamp(0.5f - outside / (2 * blur), 0.0f, 1.0f);
}

void Blend(Pixel& under, Pixel colour, float share) {
  const auto mix = [share](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
  };
  under = {mix(under.r, colour.r), mix(under.g, colour.g), mix(under.b, colour.b), 0xFF};
}

void FillRounded(Bitmap& bitmap, const Rect& rect, float radius, Pixel colour, float blur = 0.5f,
                 float strength = 1) {
  const int left = std::max(0, static_cast<int>(std::floor(rect.min.x - 2 * blur)));
  const int right = std::min(bitmap.Width(), static_cast<int>(std::ceil(rect.max.x + 2 * blur)));
  const int top = std::max(0, static_cast<int>(std::floor(rect.min.y - 2 * blur)));
  const int bottom = std::min(bitmap.Height(), static_cast<int>(std::ceil(rect.max.y + 2 * blur)));
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const float share = Coverage(rect, radius, Vec2(x + 0.5f, y + 0.5f), blur) * strength;
      if (share > 0) Blend(bitmap.At(x, y), colour, share);
    }
  }
}

// The characters of a word of the text that holds a slash, and where that word begins and ends.
struct Path {
  std::size_t begin = 0, end = 0;
  std::vector<std::string_view> characters;
};

std::vector<Path> PathsOf(std::string_view text) {
  std::vector<Path> paths;
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t end = std::min(text.find_first_of(" \t\n", begin), text.size());
    const std::string_view word = text.substr(begin, end - begin);
    if (word.find('/') != word.npos) {
      Path& path = paths.emplace_back(Path{begin, end, {}});
      for (std::string_view rest = word; !rest.empty();) path.characters.push_back(PopCharacter(rest));
    }
    begin = end + 1;
  }
  return paths;
}

// Keeps at most `kept` of each path's characters, those at its end rather than at its start when they are
// odd; so the longest paths give way first, and a line that names a file twice still shows both ends.
std::string LeaveOutTheMiddles(std::string_view text, std::span<const Path> paths, std::size_t kept) {
  std::string shortened;
  std::size_t done = 0;
  for (const Path& path : paths) {
    shortened += text.substr(done, path.begin - done);
    done = path.begin;
    if (path.characters.size() <= kept) continue;
    const std::size_t head = kept / 2, tail = kept - head;
    for (std::size_t i = 0; i < head; ++i) shortened += path.characters[i];
    shortened += kLeftOut;
    for (std::size_t i = path.characters.size() - tail; i < path.characters.size(); ++i)
      shortened += path.characters[i];
    done = path.end;
  }
  return shortened += text.substr(done);
}

}  // namespace

MessageBoxPicture::MessageBoxPicture(std::string_view title, std::string_view text, const FontPair& fonts,
                                     Int2 room)
    : fonts_(fonts) {
  float widest = 0;
  for (const float scale : kScales) {
    widest = room.x - 2 * (std::round(kInset * scale) + std::round(kPadding * scale));
    const float measure = std::min(kMeasure * scale, widest);
    LayOut(title, text, scale, measure);
    if (Fits(room)) return;
    // A long text takes the whole width before it is drawn smaller.
    if (widest <= measure) continue;
    LayOut(title, text, scale, widest);
    if (Fits(room)) return;
  }
  const std::vector<Path> paths = PathsOf(text);
  if (paths.empty()) return;
  // The most of the paths that fits.
  std::size_t fitting = 0, tooMany = std::ranges::max(paths, {}, [](const Path&path) {
                                       return path.characters.size();
                                     }).characters.size();
  while (tooMany - fitting > 1) {
    const std::size_t kept = (fitting + tooMany) / 2;
    LayOut(title, LeaveOutTheMiddles(text, paths, kept), kScales[std::size(kScales) - 1], widest);
    (Fits(room) ? fitting : tooMany) = kept;
  }
  LayOut(title, LeaveOutTheMiddles(text, paths, fitting), kScales[std::size(kScales) - 1], widest);
}

void MessageBoxPicture::LayOut(std::string_view title, std::string_view text, float scale, float measure) {
  scale_ = scale;
  shownText_ = text;
  blocks_.clear();
  const float margin = std::round(kInset * scale) + std::round(kPadding * scale);
  float top = margin, width = std::min(kNarrowest * scale, measure);
  for (const auto& [utf8, size, spacing, colour, gap] :
       {std::tuple(title, kTitleSize, kTitleSpacing, kHeadline, kTitleGap),
        std::tuple(text, kTextSize, kTextSpacing, kBody, kButtonGap)}) {
    Block& block = AddBlock(utf8, size * scale, spacing, colour, measure);
    block.at = {margin, top};
    const Vec2 taken = block.layout.Size(spacing) * block.size;
    width = std::max(width, taken.x);
    top += taken.y + std::round(gap * scale);
  }

  // On whole pixels, so that the button's edges are crisp and it stands where it is pressed.
  const Vec2 buttonSize = glm::round(kButtonSize * scale);
  width = std::max(width, buttonSize.x);
  top = std::round(top);
  size_ =
      Int2(static_cast<int>(std::ceil(width + 2 * margin)), static_cast<int>(top + buttonSize.y + margin));
  const Vec2 buttonAt(std::floor((size_.x - buttonSize.x) / 2), top);
  button_ = {buttonAt, buttonAt + buttonSize};

  Block& caption = AddBlock(kCaption, kCaptionSize * scale, 1, kBody, std::numeric_limits<float>::infinity());
  caption.at = buttonAt + (buttonSize - caption.layout.Size(1) * caption.size) / 2.0f;
}

MessageBoxPicture::Block& MessageBoxPicture::AddBlock(std::string_view utf8, float size, float lineSpacing,
                                                      Pixel colour, float measure) {
  Block& block = blocks_.emplace_back(Block{{}, size, lineSpacing, {}, colour});
  block.layout.SetText(utf8, fonts_);
  block.layout.Wrap(measure / size);
  return block;
}

Bitmap MessageBoxPicture::Draw(bool pressed) const {
  Bitmap bitmap(size_.x, size_.y, kGround);
  const float inset = std::round(kInset * scale_);
  const Rect card{Vec2(inset), Vec2(size_) - inset};
  const Vec2 drop(0, kShadowDrop * scale_);
  FillRounded(bitmap, {card.min + drop, card.max + drop}, kCornerRadius * scale_, kShadow,
              kShadowBlur * scale_, kShadowStrength);
  FillRounded(bitmap, card, kCornerRadius * scale_, kCard);
  FillRounded(bitmap, button_, button_.Height() / 2, pressed ? kPressedAction : kAction);
  for (const Block& block : blocks_) DrawBlock(bitmap, block);
  return bitmap;
}

void MessageBoxPicture::DrawBlock(Bitmap& bitmap, const Block& block) const {
  const float lineHeight = TextLayout::kLineHeight * block.lineSpacing * block.size;
  float baseline = block.at.y + TextLayout::kBaseline * block.size;
  for (const TextLayout::Line& line : block.layout.Lines()) {
    const int y = static_cast<int>(std::lround(baseline));
    float x = block.at.x;
    for (const TextLayout::Glyph& glyph : block.layout.GlyphsOf(line)) {
      const float whole = std::floor(x), shift = x - whole;
      x += glyph.advance * block.size;
      if (!glyph.font) continue;
      const Font::Picture picture = glyph.font->Draw(
          glyph.index, {.size = block.size, .shiftX = shift, .spread = glyph.extraWeight * block.size});
      const int left = static_cast<int>(whole) + picture.left, top = y - picture.top;
      for (int row = 0; row < picture.bitmap.Height(); ++row) {
        for (int column = 0; column < picture.bitmap.Width(); ++column) {
          const int px = left + column, py = top + row;
          const std::uint8_t cover = picture.bitmap.At(column, row).a;
          if (cover && px >= 0 && py >= 0 && px < bitmap.Width() && py < bitmap.Height())
            Blend(bitmap.At(px, py), block.colour, cover / 255.0f);
        }
      }
    }
    baseline += lineHeight;
  }
}

}  // namespace engine
