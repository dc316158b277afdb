#pragma once

#include <vector>

#include "scenes/scene_base.h"

namespace engine {
class AudioSource;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace Melvo {

class AppearDisappearMoveObject;

// Plays its intro, shows the progress of the start-up sequence and of the track test, and goes to the lobby.
class TitleScene : public SceneBase {
 public:
  static constexpr SceneInfoAttribute kInfo{SceneType::Title, "Title"};

  Link<Node> objGaugeGroup;
  Ref<SkeletonGraphic> _titleBGAnimation;
  Link<Text> textLoading;
  Link<Text> textDownloadPercent;
  Link<Text> textDownloadCount;
  Link<Image> spriteDownloadLoadingBar;
  std::vector<Ref<AppearDisappearMoveObject>> _appearDisappearObject;  // slide in after the intro

  TitleScene() : SceneBase(kInfo) {}

 private:
  void Awake() override;
  void Start() override;
  void Subscribe();
  Task RunTitle();
  void ResetGauge(bool shown);

  void OnLoadingMes(const std::string& text);
  void OnDownloadStart() { ResetGauge(true); }
  void OnDownloadProgress(int currentCount, int maxCount, float downloadRate, const std::string& fileName);
  void OnDownloadCompleted() { objGaugeGroup->SetActive(false); }
  void OnAnalyzeFailed();

  Ref<AudioSource> _titleBGM;
};

void BuildTitleScene(Node& root);

}  // namespace Melvo
