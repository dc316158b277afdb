#pragma once

#include "scenes/pop_up.h"
#include "screens/developer/user_power_ui.h"

namespace Melvo {

// The ways out of the developer panel: the back key, and the screens that nothing else leads to.
// Each confirms the panel first, and a change of server wins over where it would lead.
class DeveloperMenu : public PopUp {
 public:
  Link<UserPowerUI> panel;

  void OpenScene(const std::string& name);
  void OpenMoreGames();
  void ClosePopUp(bool) override { panel->ConfirmBtn(); }

  void ListHandlers(Handlers& handlers) override;

 private:
  void OnEnable() override { AddPopUpIInterface(); }
  void OnDisable() override { RemovePopUpIInterface(); }
};

}  // namespace Melvo
