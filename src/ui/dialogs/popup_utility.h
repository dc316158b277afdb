#pragma once

#include <optional>
#include <string_view>

#include "app/prelude.h"

// Makes popups by type. Templates are code, so all of them are built in and none comes from a bundle.
namespace MelvoUtility::PopupUtility {

enum class PopupType { None = 0, Conflict = 1 };

// The path of the type's template.
std::optional<std::string_view> GetFileData(PopupType type);
// Null when the type has no path, or nothing is registered under it.
const Template* GetPopupResource(PopupType popup);

// In the active scene; null without a template.
Node* CreatePopup(PopupType popup);

template <class T>
T* CreatePopup(PopupType popup) {
  Node* node = CreatePopup(popup);
  return node ? node->Get<T>() : nullptr;
}

}  // namespace MelvoUtility::PopupUtility
