#pragma once

#include <string>
#include <vector>

#include "screens/common/kit.h"

namespace Melvo {

// The root of a scene that only developers see. Such a scene has no scene type and no fade; its button and
// the back key lead to the lobby.
class ToolScene : public Component {
 public:
  void BackToLobby();

  void ListHandlers(Handlers& handlers) override;

 private:
  void Update() override;
};

namespace kit {

// The room that the way back takes at the bottom of a tool scene.
inline constexpr float kToolFooterHeight = 112;
// The wall and the way back. Answers the canvas to fill.
Node& ToolSceneFrame(Node& sceneRoot);
// Beside the way back, for a screen with buttons that only log.
void ConsoleNote(Node& canvas);

struct ToolButton {
  std::string text;
  Binding click;
  Face face = Face::Cream;
};
// Rows of buttons from the top of `area`, `width` wide in all. Answers their height.
float ToolButtons(Node& area, float width, int columns, const std::vector<ToolButton>& buttons);

}  // namespace kit
}  // namespace Melvo
