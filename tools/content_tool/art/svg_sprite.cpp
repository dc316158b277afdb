/*
 * Reads an SVG's measures from its root tag and draws it to pixels. Read fixes the pixel size
 * before anything is drawn, so that a page can be laid out; Draw then asks for exactly that size
 * and refuses any other.
 */
#include "content_tool/art/svg_sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "content_tool/pack/pack_error.h"
#include "content_tool/pack/program.h"

namespace content_tool {
namespace {

constexpr float kDefaultScale = 1.5f;
constexpr int kLargestSide = 4000;

// The attributes of a file's <svg> tag.
class RootElement {
 public:
  RootElement(const std::filesystem::path& file, std::string_view svg) : file_(file) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos) throw PackError(file, "has no <svg> element");
    tag_ = svg.substr(start, svg.find('>', start) - start);
    // Brings the tag to one form, so that Numbers has to look only for a space, the name, an
    // equals sign and a double quote.
    std::ranges::replace_if(
        tag_, [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    std::ranges::replace(tag_, '\'', '"');
  }

  // None when the attribute is absent.
  template <std::size_t Count>
  std::optional<std::array<float, Count>> Numbers(std::string_view name) const {
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t at = tag_.find(opening);
    if (at == std::string::npos) return std::nullopt;

    std::istringstream value(tag_.substr(at + opening.size()));
    std::array<float, Count> numbers{};
    for (float& number : numbers) value >> number;
    // The next character after the numbers must be the closing quote. "24px" stops at the p, "1 2"
    // runs out when four are wanted, and a comma between numbers is refused too.
    char closing = 0;
    if (!(value >> closing) || closing != '"' || std::ranges::min(numbers) < 0) {
      throw PackError(file_,
                      fmt::format("{} must be {} number(s), not negative and without a unit", name, Count));
    }
    return numbers;
  }

 private:
  std::filesystem::path file_;
  std::string tag_;
};

}  // namespace

SvgSprite SvgSprite::Read(const std::filesystem::path& file) {
  SvgSprite sprite{.file = file, .svg = ReadSource(file)};
  const RootElement root(file, engine::AsText(sprite.svg));
  const auto width = root.Numbers<1>("width");
  const auto height = root.Numbers<1>("height");
  if (!width || !height) throw PackError(file, "the <svg> element needs a width and a height");
  sprite.size = {width->front(), height->front()};

  const float scale = root.Numbers<1>("data-scale").value_or(std::array{kDefaultScale}).front();
  const auto pixels = [&](float length) {
    // Halves round up: 33 at 1.5 is 49.5 and becomes 50. A scale of 0 gives 0 and is refused.
    const float count = std::round(length * scale);
    if (count < 1 || count > kLargestSide) {
      throw PackError(file, fmt::format("a side must come to 1 to {} pixels; see data-scale", kLargestSide));
    }
    return static_cast<int>(count);
  };
  sprite.pixelWidth = pixels(sprite.size[0]);
  sprite.pixelHeight = pixels(sprite.size[1]);

  sprite.slice = root.Numbers<4>("data-slice");
  // The borders are in design pixels, like the size, and are not scaled. Without a slice they are
  // zeros, which pass. A width of 100 allows 60 and 40, but not 60 and 41.
  const auto [left, top, right, bottom] = sprite.slice.value_or(std::array<float, 4>{});
  if (left + right > sprite.size[0] || top + bottom > sprite.size[1]) {
    throw PackError(file, "the borders of data-slice are bigger than the picture");
  }
  return sprite;
}

engine::Bitmap SvgSprite::Draw(const Cache& cache) const {
  const std::string width = fmt::format("--width={}", pixelWidth);
  const std::string height = fmt::format("--height={}", pixelHeight);
  // The path is not in the key, so equal pictures share one entry wherever they lie.
  const engine::Bytes png = cache.Get(CacheKey("svg 1").Add(width).Add(height).Add(svg), [&] {
    // Given on the standard input, a picture cannot refer to other files, which the key would miss.
    ProgramResult drawn = RunProgram({"rsvg-convert", width, height}, svg);
    // Only the first line of the errors is kept; without a line break, find gives npos and substr
    // takes everything.
    if (!drawn.succeeded) throw PackError(file, drawn.errors.substr(0, drawn.errors.find('\n')));
    return std::move(drawn.output);
  });
  engine::Bitmap bitmap = engine::DecodePng(png);
  // The page has room for just this size, and a bigger picture would run over its neighbours.
  if (bitmap.Width() != pixelWidth || bitmap.Height() != pixelHeight)
    throw PackError(file, "came out at another size");
  // Done after the cache, whose entry is the converter's own PNG without premultiplied colours.
  bitmap.Premultiply();
  return bitmap;
}

}  // namespace content_tool
