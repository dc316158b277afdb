#include "screens/title/title_scene.h"

#include "app/waits.h"
#include "audio/sound_manager.h"
#include "data/rules/language_utility.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fx/appear_disappear_move_object.h"
#include "fx/skeletal_anim_utility.h"
#include "scenes/fade_in_out.h"
#include "scenes/scene_loader.h"
#include "screens/title/login_manager.h"
#include "services/analytics_manager.h"
#include "ui/dialogs/message_box_utility.h"

namespace Melvo {
void TitleScene::Awake() {
  SceneBase::Awake();
  _titleBGM = GetNode().Get<AudioSource>();
}

void TitleScene::Start() {
  SceneBase::Start();
  ResetGauge(false);
  Subscribe();
  StartTask(RunTitle());
}

// The subscriptions end with this component.
void TitleScene::Subscribe() {
  LoginManager& login = LoginManager::Instance();
  login.OnLoadingMessage.Add(this, &TitleScene::OnLoadingMes);
  login.OnDownloadStart.Add(this, &TitleScene::OnDownloadStart);
  login.OnProgress.Add(this, &TitleScene::OnDownloadProgress);
  login.OnDownloadCompleted.Add(this, &TitleScene::OnDownloadCompleted);

  SoundManager& sound = SoundManager::Instance();
  sound.OnAnalyzeMessage.Add(this, &TitleScene::OnLoadingMes);
  sound.OnAnalyzeStart.Add(this, &TitleScene::OnDownloadStart);
  sound.OnAnalyzeProgress.Add(this, &TitleScene::OnDownloadProgress);
  sound.OnAnalyzeCompleted.Add(this, &TitleScene::OnDownloadCompleted);
  sound.OnAnalyzeFailed.Add(this, &TitleScene::OnAnalyzeFailed);
}

Task TitleScene::RunTitle() {
  FadeInOut::Instance()->FadeIn();
  co_await WaitSecond::Get(FadeInOut::Instance()->_fadeDurationTime);

  if (_titleBGM) {
    SoundManager::Instance().FollowMusicVolume(*_titleBGM);
    _titleBGM->Play();
  }
  SkeletalAnimUtility::SetAnimation(_titleBGAnimation, 0, "intro", /*loop=*/false);
  SkeletalAnimUtility::AddAnimation(_titleBGAnimation, 0, "idle", /*loop=*/true);
  co_await WaitSecond::Get(SkeletalAnimUtility::GetAnimationTime(_titleBGAnimation, "intro"));

  for (const auto& slide : _appearDisappearObject) slide->AppearAction();
  LoginManager::Instance().StartLogin();
  while (!LoginManager::Instance().IsLoginProcessSuccess()) co_await NextFrame();

  AnalyticsManager::Instance().LogEvent("AnalyzeAudioTrack_Start");
  SoundManager::Instance().StartAnalyzeAudioTrack();
  while (!SoundManager::Instance().CompleteLowLatencyAnalyze()) co_await NextFrame();
  AnalyticsManager::Instance().LogEvent("AnalyzeAudioTrack_End");
  FadeOutTo(SceneType::Lobby);
}

void TitleScene::ResetGauge(bool shown) {
  objGaugeGroup->SetActive(shown);
  textDownloadCount->SetText("");
  textDownloadPercent->SetText("0%");
  spriteDownloadLoadingBar->fillAmount = 0;
}

void TitleScene::OnLoadingMes(const std::string& text) { textLoading->SetText(text); }

// The rate is that of the file in hand, beside its place in the list.
void TitleScene::OnDownloadProgress(int currentCount, int maxCount, float downloadRate, const std::string&) {
  textDownloadCount->SetText(fmt::format("{}/{}", currentCount, maxCount));
  textDownloadPercent->SetText(fmt::format("{}%", static_cast<int>(downloadRate * 100)));
  spriteDownloadLoadingBar->fillAmount = downloadRate;
}

void TitleScene::OnAnalyzeFailed() {
  std::string message = LanguageUtility::GetDescription("SOUND_ANALYZE_FAIL");
  Runtime::Current().Fail(message);
  MessageBoxUtility::MessageBoxConfirm(std::move(message), application::Quit);
}

}  // namespace Melvo
