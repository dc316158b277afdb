#include "engine/host/sdl/message_box_picture.h"

#include <algorithm>
#include <cmath>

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

// On an 8-pixel grid. The card stands off the window's edge by enough for its shadow.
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
constexpr float kTitleSpacing = 1.25f;
constexpr float kTextSpacing = 1.5f;
constexpr float kTitleGap = 16;
constexpr float kButtonGap = 32;
constexpr Vec2 kButtonSize{192, 72};
constexpr std::string_view kCaption = "OK";

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

std::u32string Decode(std::string_view utf8) {
  std::u32string text;
  while (!utf8.empty()) text += PopCodePoint(utf8);
  return text;
}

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

float LineWidth(std::u32string_view line, const std::function<float(char32_t)>& advance) {
  while (!line.empty() && IsSpace(line.back())) line.remove_suffix(1);
  float width = 0;
  for (const char32_t c : line) width += advance(c);
  return width;
}

}  // namespace

std::vector<std::u32string> WrapText(std::u32string_view text, float width,
                                     const std::function<float(char32_t)>& advance) {
  std::vector<std::u32string> lines(1);
  float full = 0;  // Of the last line, with the spaces at its end.
  constexpr std::size_t kNoBreak = std::u32string::npos;
  std::size_t lastBreak = kNoBreak;
  for (const char32_t c : text) {
    if (c == U'\n') {
      lines.emplace_back();
      full = 0;
      lastBreak = kNoBreak;
      continue;
    }
    const float step = advance(c);
    if (!IsSpace(c) && !lines.back().empty() && full + step > width) {
      std::u32string& line = lines.back();
      std::u32string carried;
      if (lastBreak != kNoBreak) {
        carried = line.substr(lastBreak);
        line.resize(lastBreak);
      }
      full = LineWidth(carried, advance);
      lines.push_back(std::move(carried));
      lastBreak = kNoBreak;
    }
    lines.back() += c;
    full += step;
    if (IsSpace(c) || c == U'/') lastBreak = lines.back().size();
  }
  return lines;
}

MessageBoxPicture::MessageBoxPicture(std::string_view title, std::string_view text, const FontPair& fonts,
                                     Int2 screen)
    : fonts_(fonts) {
  const float widest = static_cast<float>(screen.x) - 2 * (kInset + kPadding);
  LayOut(title, text, std::max(kNarrowest, std::min(kMeasure, widest)));
  // A long text takes the whole width before it grows taller than the screen.
  if (size_.y > screen.y && widest > kMeasure) LayOut(title, text, widest);
}

void MessageBoxPicture::LayOut(std::string_view title, std::string_view text, float measure) {
  lines_.clear();
  float top = kInset + kPadding;
  AddLines(title, kTitleSize, kTitleSpacing, kHeadline, measure, top);
  top += kTitleGap;
  AddLines(text, kTextSize, kTextSpacing, kBody, measure, top);
  top += kButtonGap;

  float content = std::max(kNarrowest, kButtonSize.x);
  for (const Line& line : lines_) {
    content = std::max(content, LineWidth(line.text, [&](char32_t c) { return Advance(c, line.size); }));
  }
  const float around = 2 * (kInset + kPadding);
  size_ = Int2(static_cast<int>(std::ceil(content + around)),
               static_cast<int>(std::ceil(top + kButtonSize.y + kPadding + kInset)));
  button_ = {{(size_.x - kButtonSize.x) / 2, top}, {(size_.x + kButtonSize.x) / 2, top + kButtonSize.y}};
  const std::u32string caption = Decode(kCaption);
  const float captionWidth = LineWidth(caption, [this](char32_t c) { return Advance(c, kCaptionSize); });
  const float captionTop = button_.min.y + (kButtonSize.y - kCaptionSize * TextLayout::kLineHeight) / 2;
  lines_.push_back(
      {caption,
       kCaptionSize,
       {button_.Center().x - captionWidth / 2, captionTop + kCaptionSize * TextLayout::kBaseline},
       kBody});
}

Font* MessageBoxPicture::FontFor(char32_t character) const {
  Font* font = fonts_.main ? fonts_.main.get() : fonts_.fallback.get();
  if (!font || character < U' ') return nullptr;
  if (fonts_.fallback && font->Find(character).index == 0) font = fonts_.fallback.get();
  return font;
}

float MessageBoxPicture::Advance(char32_t character, float size) const {
  if (character == U'\t') character = U' ';
  Font* font = FontFor(character);
  return font ? font->Find(character).advance * size : 0;
}

void MessageBoxPicture::AddLines(std::string_view utf8, float size, float spacing, Pixel colour, float width,
                                 float& top) {
  const float height = size * spacing;
  const float baseline = (height - size * TextLayout::kLineHeight) / 2 + size * TextLayout::kBaseline;
  for (std::u32string& text : WrapText(Decode(utf8), width, [&](char32_t c) { return Advance(c, size); })) {
    lines_.push_back({std::move(text), size, {kInset + kPadding, top + baseline}, colour});
    top += height;
  }
}

Bitmap MessageBoxPicture::Draw(bool pressed) const {
  Bitmap bitmap(size_.x, size_.y, kGround);
  const Rect card{Vec2(kInset), Vec2(size_) - kInset};
  FillRounded(bitmap, {card.min + Vec2(0, kShadowDrop), card.max + Vec2(0, kShadowDrop)}, kCornerRadius,
              kShadow, kShadowBlur, kShadowStrength);
  FillRounded(bitmap, card, kCornerRadius, kCard);
  FillRounded(bitmap, button_, kButtonSize.y / 2, pressed ? kPressedAction : kAction);
  for (const Line& line : lines_) DrawLine(bitmap, line);
  return bitmap;
}

void MessageBoxPicture::DrawLine(Bitmap& bitmap, const Line& line) const {
  float x = line.at.x;
  const int baseline = static_cast<int>(std::lround(line.at.y));
  for (char32_t c : line.text) {
    if (c == U'\t') c = U' ';
    Font* font = FontFor(c);
    if (!font) continue;
    const Font::Glyph glyph = font->Find(c);
    const float whole = std::floor(x);
    const Font::Picture picture = font->Draw(glyph.index, {.size = line.size, .shiftX = x - whole});
    const int left = static_cast<int>(whole) + picture.left, top = baseline - picture.top;
    for (int y = 0; y < picture.bitmap.Height(); ++y) {
      for (int column = 0; column < picture.bitmap.Width(); ++column) {
        const int px = left + column, py = top + y;
        const std::uint8_t cover = picture.bitmap.At(column, y).a;
        if (cover && px >= 0 && py >= 0 && px < bitmap.Width() && py < bitmap.Height())
          Blend(bitmap.At(px, py), line.colour, cover / 255.0f);
      }
    }
    x += glyph.advance * line.size;
  }
}

}  // namespace engine
