/*
 * Looks up a popup's path by its type, then the template registered under that path, and
 * instantiates it.
 */
#include "ui/dialogs/popup_utility.h"

namespace MelvoUtility::PopupUtility {
namespace {

constexpr std::pair<PopupType, std::string_view> PopupResourceDataPath[] = {
    {PopupType::Conflict, "UI/Conflict/ConflictUI"},
};

}  // namespace

std::optional<std::string_view> GetFileData(PopupType type) {
  for (const auto& [listed, path] : PopupResourceDataPath) {
    if (listed == type) return path;
  }
  return std::nullopt;
}

const Template* GetPopupResource(PopupType popup) {
  const auto path = GetFileData(popup);
  const auto& templates = Scenes().ObjectTemplates();
  // A type without a path ends up at the same end iterator as a path without a template, so one
  // test covers both.
  const auto found = path ? templates.find(*path) : templates.end();
  return found == templates.end() ? nullptr : &found->second;
}

Node* CreatePopup(PopupType popup) {
  // GetFileData can be dereferenced here, because a template is found only for a type that has a
  // path.
  return GetPopupResource(popup) ? Scenes().Instantiate(*GetFileData(popup)) : nullptr;
}

}  // namespace MelvoUtility::PopupUtility
