/*
 * Builds the hidden level popup: a medal with the level on it, the experience gauge, and below
 * them a well. There are two wells in the same place, one with the rewards and one with the note
 * for the highest level, and LevelInfoPop::Init leaves only one of them active. The links set here
 * are all that the popup uses to fill in its texts.
 */
#include "screens/common/motion_kit.h"
#include "screens/lobby/popups/level_info_pop.h"

namespace Melvo {
namespace {

using namespace kit;

// These lines come below the one for the coins, three in all. They are centred 104, 176 and 248
// below the well's top, and the last ends at 280 of 304, so a third title would need a higher
// well.
constexpr int kTitleSlots = 2;
constexpr float kLineStep = 72;
constexpr Vec2 kWellSize{kFill - 2 * kMargin, 304};

Node& Well(Node& panel) {
  return Plate(panel,
               {.at = {0, kMargin + kWellSize.y / 2}, .size = kWellSize, .anchor = kBottom, .color = kSand})
      .GetNode();
}

// One thing that the next level brings. Its node's parent is the whole line.
Text& RewardLine(Node& well, int index, std::string_view icon, Color tint) {
  Node& line =
      Plate(well,
            {.at = {0, -104 - index * kLineStep}, .size = {kFill - 48, 64}, .anchor = kTop, .radius = 16})
          .GetNode();
  Picture(line, icon, {.at = {40, 0}, .size = {44, 44}, .anchor = kLeft, .color = tint});
  // Being centred 32 to the right and 96 narrower than the line, the text runs from 80 after its
  // left end, clear of the icon, to 16 before its right end.
  return Label(line, {.at = {32, 0}, .size = {kFill - 96, 0}, .align = Alignment::Left});
}

void BuildRewards(LevelInfoPop& popup, Node& well) {
  popup._bottomGroup = well;
  Label(well, {.at = {0, -40}, .anchor = kTop, .key = "LEVEL_INFO_NEXT", .style = kCaption.In(kTealInk)});
  popup._rewardTxt = RewardLine(well, 0, "common/coin", kWhite);
  for (int i = 1; i <= kTitleSlots; ++i) {
    Text& title = RewardLine(well, i, "common/icon_music", kTeal);
    popup._musicTitleText.emplace_back(title);
    // The group is the whole line, so that an empty slot vanishes with its icon and plate. It is
    // added in step with its text, as ListSongsOf uses one index for both.
    popup._musicTitleGroup.emplace_back(title.GetNode().Parent());
  }
}

void BuildTopLevelNote(LevelInfoPop& popup, Node& well) {
  popup._maxLvDescObj = well;
  Picture(well, "common/crown", {.at = {0, 64}, .size = {120, 120}});
  Label(well, {.at = {0, -40}, .key = "LEVEL_INFO_MAX"});
  Label(well, {.at = {0, -92}, .key = "LEVEL_INFO_MAX_NOTE", .style = kCaption});
}

}  // namespace

LevelInfoPop& BuildLevelInfo(Node& root) {
  auto& popup = root.Add<LevelInfoPop>();
  Node& panel = DressDialog(
      popup, {.size = {600, 792}, .titleKey = "LEVEL_INFO_TITLE", .close = Bind(popup, "OnClickClose")});

  Node& medal = Figure(panel, "level_medal", {0, -224}, "idle", kTop).GetNode();
  popup._curLvTxt = Label(medal, {.at = {0, 8}, .size = {80, 0}, .style = kHeadline});

  popup._gaugeImg = Gauge(panel, {.at = {0, -364}, .size = {488, 32}, .anchor = kTop});
  popup._expInfoTxt = Label(panel, {.at = {0, -412}, .anchor = kTop, .style = kCaption});
  // Only the text belongs to the group. The gauge stays in sight at the highest level.
  popup._ExpGroup = popup._expInfoTxt->GetNode();

  BuildRewards(popup, Well(panel));
  BuildTopLevelNote(popup, Well(panel));
  return popup;
}

}  // namespace Melvo
