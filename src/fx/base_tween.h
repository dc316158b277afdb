/*
 * Wraps one tweener session as a component: waking binds it to the node, and enabling plays it if
 * `autoPlay` is set. The variants pass their starting settings to the shared constructor, and the
 * two handlers let it be played and stopped by name.
 */
#pragma once

#include "fx/tweener_session.h"

namespace Melvo {

// A component with a single animation step. Its variants differ only in what the step starts as.
class _base_tween : public Component {
 public:
  bool autoPlay = true;
  TweenerSession session;

  explicit _base_tween(TweenerSettings settings = {}) : session(std::move(settings)) {
    // Set after the session has taken its settings, so every variant starts out with this easing.
    session.easing = EaseType::easeInOutSine;
  }

  void Play() { session.Play(); }
  void Stop() { session.Stop(); }

  void ListHandlers(Handlers& handlers) override {
    handlers.Add("Play", &_base_tween::Play);
    handlers.Add("Stop", &_base_tween::Stop);
  }

 private:
  void Awake() override { session.Init(GetNode()); }
  // Runs at each enabling, so the step is played again whenever the node comes back.
  void OnEnable() override {
    if (autoPlay) Play();
  }
};

struct TweenAlpha : _base_tween {
  // For this kind only the alphas of the two colours count, so it fades out and leaves the hue
  // alone.
  TweenAlpha() : _base_tween({.type = TweenType::ColorAlpha, .fromColor = kBlack, .toColor = kClear}) {}
};

struct TweenColor : _base_tween {
  TweenColor() : _base_tween({.type = TweenType::Color}) {}
};

struct TweenPosition : _base_tween {
  TweenPosition() : _base_tween({.type = TweenType::Move, .to = Vec3(1)}) {}
};

struct TweenRotation : _base_tween {
  TweenRotation() : _base_tween({.type = TweenType::Rotate, .to = {0, 180, 0}}) {}
};

struct TweenScale : _base_tween {
  TweenScale() : _base_tween({.type = TweenType::Scale, .from = Vec3(1), .to = Vec3(2)}) {}
};

}  // namespace Melvo
