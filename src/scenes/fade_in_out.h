#pragma once

#include "app/singleton.h"
#include "ui/event_delegate_list.h"

namespace engine {
class Image;
}

namespace Melvo {

// Covers and uncovers a scene, in game time. A fade-out takes the music down with it, and stops it at the
// end; the screen then stays covered and takes no touches. A fade-out cut short, when the scene goes before
// it ends, gives the music its volume back.
class FadeInOut : public Component {
 public:
  Link<Image> _fadeImage;
  float _fadeDurationTime = 2;
  Color _defaultColor = kBlack;
  EventDelegateList _fadeInStart;
  EventDelegateList _fadeInEnd;
  EventDelegateList _fadeOutStart;
  EventDelegateList _fadeOutEnd;

  // The fade of the scene that was created last, or null.
  static FadeInOut* Instance() { return InstanceSlot<FadeInOut>(); }

  bool IsFade() const { return _isFade; }
  void FadeIn() { SetFadeInOut(true); }
  void FadeOut() { SetFadeInOut(false); }
  void SetFadeInOut(bool isFadeIn);

  void ListHandlers(Handlers& handlers) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void StopMusic();

  bool _isFade = false;
  bool _musicFaded = false;
};

}  // namespace Melvo
