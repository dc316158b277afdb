#include "audio/sound_manager.h"
#include "content/resource_load.h"
#include "data/rules/language_utility.h"
#include "screens/common/motion_kit.h"
#include "screens/common/scene_frame.h"
#include "screens/title/title_scene.h"

namespace Melvo {
namespace {

using namespace kit;

void AddMusic(Node& node) {
  auto& music = node.Add<AudioSource>();
  music.SetClip(ResourceLoad::Load<AudioClip>(*FXSoundPath(FXSound::TitleBGM)));
  music.SetLoop(true);
}

void AddProgress(Node& canvas, TitleScene& scene) {
  constexpr float kGaugeWidth = 528;
  constexpr float kFigureWidth = 160;
  constexpr float kFigureX = (kGaugeWidth - kFigureWidth) / 2;

  Node& progress = Group(canvas, "Progress", {.at = {0, 112}, .size = {kFill, 160}, .anchor = kBottom});
  scene._appearDisappearObject = {SlidesIn(progress, {0, -224}, kFadeTime)};

  // A label's own key would wait for the downloaded table.
  scene.textLoading = Label(progress, {.at = {0, 40},
                                       .text = LanguageUtility::GetDescription("TITLE_GETTING_READY"),
                                       .style = kBody.OverScenery()});

  Node& gauge = Group(progress, "Gauge", {.hidden = true});
  scene.objGaugeGroup = gauge;
  scene.spriteDownloadLoadingBar =
      Gauge(gauge, {.at = {0, -8}, .size = {kGaugeWidth, 16}, .track = kRosewood});
  const auto figure = [&](float x, Alignment align) -> Text& {
    return Label(
        gauge,
        {.at = {x, -48}, .size = {kFigureWidth, 0}, .style = kCaption.In(kQuietCream), .align = align});
  };
  scene.textDownloadCount = figure(-kFigureX, Alignment::Left);
  scene.textDownloadPercent = figure(kFigureX, Alignment::Right);
}

}  // namespace

void BuildTitleScene(Node& root) {
  SceneFrame(root);
  Node& sceneNode = root.AddChild("Title");
  auto& scene = sceneNode.Add<TitleScene>();
  AddMusic(sceneNode);

  Node& canvas = MakeCanvas(root.AddChild("Canvas"), kScreenOrder);
  scene._titleBGAnimation = Figure(canvas, "title", {0, 0}, "before");
  AddProgress(canvas, scene);
}

}  // namespace Melvo
