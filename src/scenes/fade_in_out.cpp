/*
 * Plays a fade as a tween of the cover image's alpha, from 1 to 0 for a fade-in and from 0 to 1
 * for a fade-out. Event lists run as the tween starts and ends, and the music follows the
 * fade-out.
 */
#include "scenes/fade_in_out.h"

#include "audio/sound_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Melvo {

void FadeInOut::Awake() {
  InstanceSlot<FadeInOut>() = this;
  _fadeImage->color = _defaultColor;
}

void FadeInOut::OnDestroy() {
  if (_musicFaded) SoundManager::Instance().FadeMusic(1);
}

void FadeInOut::StopMusic() {
  _musicFaded = false;
  SoundManager::Instance().StopMusic();
}

void FadeInOut::SetFadeInOut(bool isFadeIn) {
  _isFade = true;
  const float startAlpha = isFadeIn ? 1 : 0;
  tween::Value(*this, startAlpha, 1 - startAlpha, _fadeDurationTime)
      .OnStart([this, isFadeIn] {
        _fadeImage->SetEnabled(true);
        (isFadeIn ? _fadeInStart : _fadeOutStart).Execute();
      })
      .OnUpdate([this, isFadeIn](float alpha) {
        _fadeImage->color.a = alpha;
        if (isFadeIn) return;
        // Tells OnDestroy to restore the volume, until StopMusic clears it.
        _musicFaded = true;
        // The volume mirrors the cover: at alpha 0.25 the music is at 0.75.
        SoundManager::Instance().FadeMusic(1 - alpha);
      })
      .OnComplete([this, isFadeIn] {
        if (isFadeIn) _fadeImage->SetEnabled(false);
        if (!isFadeIn) StopMusic();
        (isFadeIn ? _fadeInEnd : _fadeOutEnd).Execute();
        // Comes after the end events, so their handlers still see IsFade() as true.
        _isFade = false;
      });
}

void FadeInOut::ListHandlers(Handlers& handlers) {
  handlers.Add("FadeIn", &FadeInOut::FadeIn);
  handlers.Add("FadeOut", &FadeInOut::FadeOut);
}

}  // namespace Melvo
