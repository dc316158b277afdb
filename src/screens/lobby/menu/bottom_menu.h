#pragma once

#include <vector>

#include "app/common_behaviour.h"
#include "app/enums.h"

namespace Melvo {

// The row of buttons that chooses the lobby's page.
class BottomMenu : public CommonBehaviour {
 public:
  struct BottomIconInfo {
    BottomMenuType MenuType{};
    Ref<Node> OnIcon;
    Ref<Node> OffIcon;
  };

  std::vector<BottomIconInfo> _bottonIconInfo;

  BottomMenuType SelectMenuType() const { return _selectMenuType; }
  void Init(BottomMenuType type) { SetMenuButton(type); }
  void SetMenuButton(BottomMenuType type);

  // Ignored while pages move.
  void OnClickMenu(BottomMenuType type);
  void ListHandlers(Handlers& handlers) override;

 private:
  static void DoAction(BottomMenuType type);

  BottomMenuType _selectMenuType{};
};

BottomMenu& BuildBottomMenu(Node& bar);

}  // namespace Melvo
