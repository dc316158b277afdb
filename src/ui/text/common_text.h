#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/prelude.h"
#include "engine/ui/text.h"

namespace Melvo::UI {

// The text of every screen. When it wakes it takes the language's font and, if it has a key, the language's
// words; whichever of them is not loaded yet follows as soon as it is.
class CommonText : public Text {
 public:
  std::string _language;  // the key; empty for a text that code sets
  bool _useCurrentFont = false;
  // Breaks lines between any two characters.
  bool _wrapMode = false;
  // The same, and ends in dots when the rectangle is full.
  bool _ellipsisMode = false;

  void SetText(std::string text) override;
  // As it was last given to SetText, before any wrap or ellipsis.
  const std::string& OriginalText() const { return _originalText; }

  // What the two modes make of `value`, at the font size in use; nothing when both are off.
  std::optional<std::string> TextChangedOption(std::string_view value);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Task Localise();

  std::string _originalText;
  TaskHandle _localising;
  bool _hasWords = false;
  bool _isLocalised = false;
};

}  // namespace Melvo::UI
