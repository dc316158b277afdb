#include "screens/title/logo_scene.h"

#include "app/waits.h"
#include "data/rules/language_utility.h"
#include "engine/ui/text.h"
#include "scenes/fade_in_out.h"

namespace Melvo {

void LogoScene::Start() {
  SceneBase::Start();
  _VersionTxt->SetText(application::Version());
  _descTxt->SetText(LanguageUtility::GetDescription("MSG_NOTICE_HEADPHONE"));
  StartTask(ShowLogo());
}

Task LogoScene::ShowLogo() {
  const Ref<FadeInOut> fade = FadeInOut::Instance();
  fade->FadeIn();
  co_await WaitSecond::Get(fade->_fadeDurationTime);
  co_await WaitSecond::Get(logoWaitTime);
  fade->FadeOut();
}

}  // namespace Melvo
