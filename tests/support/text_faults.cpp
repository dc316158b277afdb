/*
 * Judges laid-out texts by what the player would see. TextFaults gathers the faults of one text as
 * sentence endings, and ExpectEveryTextToFit runs it over the visible graphics, turning each
 * ending into a failure that begins with the language, the words and the node's path.
 */
#include "support/text_faults.h"

#include <regex>

#include <gtest/gtest.h>

#include "data/option_data_manager.h"
#include "engine/ui/visible_graphics.h"
#include "support/drawn_parts.h"
#include "support/languages.h"
#include "ui/text/common_text.h"

namespace testing_support {
namespace {

// The look's three sizes start here.
constexpr float kSmallestSize = 24;

// The language table answers a key that it lacks with the key itself, such as "RESULT_SCORE".
bool HoldsAKey(const std::string& text) {
  // The underscore is what marks a key: "RESULT_SCORE" matches, while "OK" and "HP 3" do not.
  static const std::regex kKey(R"(\b[A-Z][A-Z0-9]*_[A-Z0-9_]*\b)");
  return std::regex_search(text, kKey);
}

// A wrap may put a line break where a space was, so blanks don't count: "Play\nnow" equals "Play
// now", but "Play..." does not.
std::string WithoutBlanks(std::string text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
  return text;
}

}  // namespace

std::vector<std::string> TextFaults(engine::Text& text) {
  const std::string& shown = text.GetText();
  if (shown.empty()) return {};
  std::vector<std::string> faults;
  if (text.Overflows()) {
    const engine::Vec2 room = text.GetNode().Size();
    faults.push_back(fmt::format("spills out of its {}x{} rectangle", room.x, room.y));
  }
  if (const float size = text.FittedFontSize(); size < kSmallestSize) {
    faults.push_back(fmt::format("is {} large, below {}", size, kSmallestSize));
  }
  if (text.LacksAGlyph()) faults.emplace_back("has a character that no font has");
  auto* label = dynamic_cast<Melvo::UI::CommonText*>(&text);
  // A key without an underscore escapes the pattern, so a CommonText is also compared with its own
  // _language.
  if (HoldsAKey(shown) || (label && shown == label->_language)) faults.emplace_back("shows a key");
  if (label && WithoutBlanks(shown) != WithoutBlanks(label->OriginalText())) {
    faults.push_back(fmt::format("is cut off from \"{}\"", label->OriginalText()));
  }
  return faults;
}

void ExpectEveryTextToFit() {
  const std::string language = LanguageName(Melvo::OptionDataManager::Instance().LanguageType());
  for (const engine::VisibleGraphic& visible : engine::VisibleGraphics()) {
    auto* text = dynamic_cast<engine::Text*>(visible.graphic);
    // Pictures and other graphics that are no text give null here and are passed over.
    if (!text) continue;
    for (const std::string& fault : TextFaults(*text)) {
      ADD_FAILURE() << fmt::format("In {}, \"{}\" ({}) {}", language, text->GetText(),
                                   PathOf(text->GetNode()), fault);
    }
  }
}

}  // namespace testing_support
