/*
 * Fits the text to its rectangle each time it is set, and swaps in the language's words and font
 * once their data is loaded. SetText stores and shows the text, then replaces what is shown if a
 * mode is on. Localise runs as a task from Awake, polls for the words and then for the font, and
 * ends by fitting again. Its flags let OnEnable start it afresh without setting the words twice.
 */
#include "ui/text/common_text.h"

#include "app/waits.h"
#include "data/option_data_manager.h"
#include "data/rules/language_utility.h"
#include "data/tables/csv_data_manager.h"
#include "ui/text/font_utility.h"
#include "ui/text/text_fitting.h"

namespace Melvo::UI {
namespace {

constexpr float kPollTime = 0.1f;

}  // namespace

void CommonText::SetText(std::string text) {
  _originalText = text;
  Text::SetText(std::move(text));
  if (auto fitted = TextChangedOption(_originalText)) Text::SetText(std::move(*fitted));
}

std::optional<std::string> CommonText::TextChangedOption(std::string_view value) {
  if (!IsAlive() || (!_wrapMode && !_ellipsisMode)) return std::nullopt;
  const float size = FittedFontSize();
  const TextRoom room{GetNode().Size(), lineSpacing,
                      [&](std::string_view text) { return Measure(text, size); }};
  return _ellipsisMode ? WithEllipsis(value, room) : WrapByCharacter(value, room);
}

void CommonText::Awake() { _localising = StartTask(Localise()); }

void CommonText::OnEnable() {
  // Hiding the text has ended its wait.
  if (!_isLocalised && !_localising.IsRunning()) _localising = StartTask(Localise());
}

Task CommonText::Localise() {
  if (!_language.empty() && !_hasWords) {
    while (!CSVDataManager::Instance().LoadedDone()) co_await WaitSecond::Get(kPollTime);
    SetText(LanguageUtility::GetDescription(_language));
    // Stops a restarted task from putting the key's words over a text that code has set since.
    _hasWords = true;
  }
  if (!_useCurrentFont) {
    while (!FontUtility::LoadedDone()) co_await WaitSecond::Get(kPollTime);
    if (FontPtr found = FontUtility::GetFontResource(OptionDataManager::Instance().LanguageType()))
      font = found;
  }
  // The font may have changed the widths.
  if (auto fitted = TextChangedOption(_originalText)) SetText(std::move(*fitted));
  _isLocalised = true;
}

}  // namespace Melvo::UI
