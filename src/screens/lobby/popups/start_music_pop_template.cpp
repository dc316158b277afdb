/*
 * Builds the hidden greeting: a guitarist on a stage, a title and a note, the name of the first
 * song, and a play button. The upper parts are placed from the panel's top and the lower ones from
 * its foot, so the panel's height decides how far apart they are.
 */
#include "screens/common/motion_kit.h"
#include "screens/lobby/popups/start_music_pop.h"

namespace Melvo {
namespace {

using namespace kit;

constexpr Vec2 kPanelSize{624, 936};
constexpr float kInnerWidth = kPanelSize.x - 2 * kMargin;

void BuildGreeter(Node& panel) {
  constexpr float kGuitaristScale = 0.66f;
  Node& stage = Picture(panel, "options/stage", {.at = {0, -kMargin - 208}, .anchor = kTop}).GetNode();
  Figure(stage, "guitarist", {0, 0}, "idle").GetNode().transform.scale = Vec3(kGuitaristScale);
}

}  // namespace

StartMusicPop& BuildStartMusic(Node& root) {
  auto& popup = root.Add<StartMusicPop>();
  // Neither a title nor a close binding is passed, which leaves the play button as the only
  // control.
  Node& panel = DressDialog(popup, {.size = kPanelSize});

  BuildGreeter(panel);
  Label(panel, {.at = {0, -504}, .anchor = kTop, .key = "FIRST_PLAY_TITLE", .style = kHeadline});
  Label(panel, {.at = {0, -592},
                .size = {kInnerWidth, 96},
                .anchor = kTop,
                .key = "FIRST_PLAY_NOTE",
                .style = kBody.In(kQuietInk)});

  Node& song =
      Plate(panel, {.at = {0, 212}, .size = {kInnerWidth, 120}, .anchor = kBottom, .color = kSand}).GetNode();
  Label(song, {.at = {0, 24}, .key = "FIRST_PLAY_SONG", .style = kCaption.In(kTealInk)});
  // Has no key, because Init writes the song's title here.
  popup._musicTitle = Label(song, {.at = {0, -18}});

  PushButton(panel, {.at = {0, kMargin + 48},
                     .size = {kInnerWidth, 96},
                     .anchor = kBottom,
                     .icon = "common/icon_play",
                     .key = "LOBBY_PLAY",
                     .click = Bind(popup, "OnClickPlay")});
  return popup;
}

}  // namespace Melvo
