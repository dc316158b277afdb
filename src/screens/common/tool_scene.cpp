/*
 * Gives tool scenes a common frame, a wall with a Lobby button and a component that watches the
 * back key, and helpers to fill it. Key and button both end in BackToLobby: Update calls it
 * directly, the button by the name that ListHandlers registers.
 */
#include "screens/common/tool_scene.h"

#include "engine/input/input.h"
#include "scenes/scene_controll_manager.h"

namespace Melvo {

void ToolScene::BackToLobby() { SceneCtr().LoadScene(SceneType::Lobby, /*async=*/false); }

void ToolScene::Update() {
  if (Service<Input>().WasPressed(Key::Back)) BackToLobby();
}

void ToolScene::ListHandlers(Handlers& handlers) { handlers.Add("BackToLobby", &ToolScene::BackToLobby); }

namespace kit {

Node& ToolSceneFrame(Node& sceneRoot) {
  Node& canvas = MakeCanvas(sceneRoot.AddChild("Canvas"), kScreenOrder);
  // Added before the button, whose click binds to it. The bound name must match the one in
  // ListHandlers.
  auto& scene = canvas.Add<ToolScene>();
  Wall(canvas);
  PushButton(canvas, {.at = {kMargin + 104, kToolFooterHeight / 2},
                      .size = {208, 72},
                      .anchor = kBottomLeft,
                      .icon = "common/icon_home",
                      .text = "Lobby",
                      .click = Bind(scene, "BackToLobby")});
  return canvas;
}

void ConsoleNote(Node& canvas) {
  Label(canvas, {.at = {0, kToolFooterHeight / 2},
                 .anchor = kBottom,
                 .text = "Answers go to the console",
                 .style = kCaption.In(kQuietCream),
                 .align = Alignment::Right});
}

// The last column has no gap after it, so one gap is added to the width before it is divided. A
// width of 592 in 3 columns gives a step of 200 and buttons 192 wide, centred at -200, 0 and 200.
// `columns` must be at least 1, as it divides.
float ToolButtons(Node& area, float width, int columns, const std::vector<ToolButton>& buttons) {
  constexpr float kGap = 8;
  const Vec2 step((width + kGap) / static_cast<float>(columns), kTouchSize + kGap);
  const Vec2 size = step - kGap;
  float height = 0;
  for (int i = 0; const ToolButton& button : buttons) {
    const Vec2 corner = step * Vec2(i % columns, i / columns);
    PushButton(area, {.at = {corner.x + (size.x - width) / 2, -corner.y - size.y / 2},
                      .size = size,
                      .anchor = kTop,
                      .face = button.face,
                      .text = button.text,
                      .style = kCaption,
                      .click = button.click});
    // The bottom edge of the latest button, so the last one leaves the full height; an empty list
    // answers 0.
    height = corner.y + size.y;
    ++i;
  }
  return height;
}

}  // namespace kit
}  // namespace Melvo
