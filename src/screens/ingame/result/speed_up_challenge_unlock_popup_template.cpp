/*
 * Puts together the nodes of the unlock popup under `root` and stores in the popup component those
 * that it animates or shows later. The component is added first, as the dialog dressing, the links
 * and the click binding all need it.
 */
#include "screens/ingame/result/reward_kit.h"
#include "screens/ingame/result/speed_up_challenge_unlock_popup_ui.h"

namespace Melvo {

using namespace kit;

void BuildSpeedUpChallengeUnlockPopup(Node& root) {
  auto& popup = root.Add<SpeedUpChallengeUnlockPopupUI>();
  Node& main = DressRewardDialog(root, popup);
  popup._speedUpSkeleton = Figure(main, "metronome", {0, 280});

  popup._speedUpSprites = NumberedSprites("result/new", 4);
  popup._speedUpNewImage = Picture(main, "result/new_1", {.at = {176, 392}});
  Label(popup._speedUpNewImage->GetNode(),
        {.size = {96, 0}, .key = "SPEEDUP_NEW", .style = kBody.In(kCream)});

  Ribbon(main, "SPEEDUP_TITLE", {0, 40});
  Label(main, {.at = {0, -88}, .size = {560, 96}, .key = "SPEEDUP_UNLOCKED", .style = kBody.In(kCream)});
  popup._bonusRewardGroup = BuildBonusBadge(main, {0, -240});
  // The button sits inside the springing group, so showing this one node later brings it in with
  // its motion.
  popup._closeBtnObject = Surprise(main, "Close", {0, -424});
  PushButton(*popup._closeBtnObject,
             {.size = kWideButtonSize, .key = "CONFIRM", .click = Bind(popup, "OnClickClose")});
}

}  // namespace Melvo
