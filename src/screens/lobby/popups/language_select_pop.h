#pragma once

#include <string>

#include "app/singleton.h"
#include "data/language_type.h"
#include "engine/ui/text.h"
#include "screens/common/dialog_pop_up.h"
#include "ui/table/table_view_controller.h"

namespace Melvo {

// What a language calls itself.
std::string LanguageName(LanguageType type);

// One language. A tap asks whether to change to it.
class LanguageScrollItem : public TableViewCell<LanguageType> {
 public:
  Link<Text> _languageText;
  Link<Node> _selectMark;
  Color _selectColor;
  Color _defaultColor;

  void UpdateContent(const LanguageType& currentIndex) override;

  void ClickLanguageBtn();
  void ListHandlers(Handlers& handlers) override;

 private:
  LanguageType _currentIndex = LanguageType::English;
};

// The languages on offer.
class LanguageScrollController : public TableViewController<LanguageType> {
 public:
  float _baseheight = 100;

  static LanguageScrollController* Instance() { return InstanceSlot<LanguageScrollController>(); }

  void Initialize() { InitializeList(); }
  void LoadData();
  // Reloads the scene, which is then drawn in that language.
  void ChangeLanguage(LanguageType type);

 private:
  void Awake() override;
  float CellHeightAtIndex(int /*index*/) override { return _baseheight; }
};

// The popup around that list.
class LanguageSelectPop : public DialogPopUp {
 public:
  Link<LanguageScrollController> scrollController;

  void Open();
  void Close() { Dismiss(Then::Hide); }
  void ClosePopUp(bool /*isUnconditional*/) override { Close(); }
  void ListHandlers(Handlers& handlers) override;
};

// `root` fills a canvas and is hidden. The top of its card is `top` above the middle of the screen, so that
// it can leave in sight the title of what lies beneath.
LanguageSelectPop& BuildLanguageSelect(Node& root, float top);

}  // namespace Melvo
