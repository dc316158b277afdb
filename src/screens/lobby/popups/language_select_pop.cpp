/*
 * Shows the languages in a list and, once the player agrees, stores the new one and loads the
 * scene again. The popup wakes and fills the list, and the list hands each cell its language. A
 * tapped cell asks first and then reaches the list through its instance slot, which is filled when
 * the list wakes. The choice itself lives in the option data, which the cells read to mark the
 * language in use.
 */
#include "screens/lobby/popups/language_select_pop.h"

#include "data/option_data_manager.h"
#include "data/rules/language_utility.h"
#include "scenes/scene_controll_manager.h"
#include "scenes/scene_loader.h"
#include "ui/dialogs/message_box_utility.h"

namespace Melvo {

// The key is made from the enum's number, so a language with the value 2 is looked up as
// OPTION_TXT_LANG_2. Renumbering the enum would mix up the names.
std::string LanguageName(LanguageType type) {
  return LanguageUtility::GetDescription(fmt::format("OPTION_TXT_LANG_{}", static_cast<int>(type)));
}

void LanguageScrollItem::UpdateContent(const LanguageType& currentIndex) {
  _currentIndex = currentIndex;
  const bool inUse = currentIndex == OptionDataManager::Instance().LanguageType();
  _languageText->SetText(LanguageName(currentIndex));
  _languageText->color = inUse ? _selectColor : _defaultColor;
  _selectMark->SetActive(inUse);
}

void LanguageScrollItem::ClickLanguageBtn() {
  // The answer comes later, so the callback holds the language by value and not the cell. It looks
  // the list up afresh, and does nothing if there is none.
  MessageBoxUtility::MessageBoxConfirmCancel(LanguageUtility::GetDescription("MSG_POP_LANGUAGE_CHANGE"),
                                             [type = _currentIndex] {
                                               if (auto* list = LanguageScrollController::Instance())
                                                 list->ChangeLanguage(type);
                                             });
}

void LanguageScrollItem::ListHandlers(Handlers& handlers) {
  handlers.Add("ClickLanguageBtn", &LanguageScrollItem::ClickLanguageBtn);
}

void LanguageScrollController::Awake() {
  TableViewController::Awake();
  InstanceSlot<LanguageScrollController>() = *this;
}

void LanguageScrollController::LoadData() {
  // This is also the order of the rows. The template makes the list four rows high to match.
  _tableData = {LanguageType::Korean, LanguageType::English, LanguageType::ChineseSimplified,
                LanguageType::ChineseTraditional};
  UpdateContents();
}

void LanguageScrollController::ChangeLanguage(LanguageType type) {
  OptionDataManager::Instance().SetLanguageType(type);
  // The reload takes the option popup away without closing it.
  OptionDataManager::Instance().SaveOptionData();
  FadeOutTo(SceneCtr().CurrentScene());
}

void LanguageSelectPop::Open() {
  // A second call while the popup is open must not load the list again.
  if (IsOpen()) return;
  // This shows the panel, and so wakes the list.
  Show([this] { scrollController->SetRect(true); });
  scrollController->Initialize();
  scrollController->LoadData();
  // The callback given to Show sets this back to true, so it has to run after this line to have
  // the last word.
  scrollController->SetRect(false);
}

void LanguageSelectPop::ListHandlers(Handlers& handlers) {
  handlers.Add("OnClickClose", &LanguageSelectPop::Close);
}

}  // namespace Melvo
