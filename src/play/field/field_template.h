#pragma once

#include "play/play_screens.h"

namespace Melvo::Mode::Zirize {

class ZirizeGameMode;

// The judgement line is the lower edge of the design area.
inline constexpr float kJudgementLineY = -6.4f;

// The field is drawn on the default sorting layer, below order 0: the neck, its strings, the tiles and the
// sparks of a touch. Nothing else is drawn over a tile that may still have to be hit, and the tiles fill the
// width of the screen: so what lies over the field, the ready count, the flying rewards and a head-up display
// below them, passes behind the tiles, at this order and just below it. A background goes on the background
// layer, and popups on the forward layer.
inline constexpr int kUnderTilesOrder = -25;
// Only what must be read while tiles pass, thin and outlined, is drawn over them: the score's digits, the
// stars and crowns under them, and the points that ride on a hold tile.
inline constexpr int kOverTilesOrder = 0;

// The screens around the field, which the scene builds first.
struct PlayScreens {
  Ref<IPlayScoreUI> playScore;
  Ref<INoteScoreUI> noteScore;
  Ref<IIngameBgUI> background;
  Ref<IIngameMusicInfo> musicInfo;
  Ref<IIngameContinueUI> continueOffer;
  Ref<IIngameResultUI> result;
  Ref<Node> pausePanel;    // the controller shows and hides it
  Ref<Node> bonusIconEnd;  // where flying coins land
  Ref<Node> bonusBoxEnd;   // and flying boxes
};

// Builds all of play below `parent`, which lies at the world's origin and on no canvas: the guitar's neck,
// the tiles, the ready count, the touch router with its effects and keys, and the controller, which it
// answers.
ZirizeGameMode& BuildPlayField(Node& parent, const PlayScreens& screens);

// For a control that lies on the field, like the pause button: a touch on a tile over it goes to the tile,
// and any other touch on it is the control's and never reaches the bare field, where it would end the run.
// The control must have its size.
void ShieldFieldFrom(Node& control, ZirizeGameMode& mode);

}  // namespace Melvo::Mode::Zirize
