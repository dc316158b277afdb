/*
 * Builds the tweens that open and close a popup, and the tick of a clock's hand. Opening and
 * closing drive one value, the openness, between 0 and 1; the backdrop's opacity follows it in
 * both, the panel's scale only while opening.
 */
#include "ui/dialogs/tween_animation_utility.h"

#include "engine/ui/image.h"

namespace MelvoUtility::TweenAnimationUtility {
namespace {

constexpr float SECOND_HAN_ROTATE_TIME = 0.2f;
constexpr float SECOND_HAN_ROTATE_ANGLE = 45;
constexpr float SECOND_HAN_ROTATE_PINGPONG_DURATION_TIME = 0.05f;
constexpr float SECOND_HAN_ROTATE_PINGPONG_ANGLE = 5;
constexpr int PINGPONG_LOOP_COUNT = 5;

// A popup's backdrop, which need not exist.
struct Backdrop {
  // An alpha of 0 selects the usual opacity, 0.6, so Fade(0.5) then gives 0.3; an alpha of 0.8
  // would give 0.4.
  Backdrop(Image* bg, float alpha) : image(bg), openAlpha(alpha == 0 ? POP_MAX_ALPHA_VALUE : alpha) {}

  void SetActive(bool active) const {
    if (image) image->GetNode().SetActive(active);
  }
  void Fade(float openness) const {
    if (image) image->color.a = openAlpha * openness;
  }

  Ref<Image> image;
  float openAlpha;
};

}  // namespace

Tween OpenPopUpTween(Node* uiGroup, Image* bg, float alpha, Action doneCallback, float durationTime,
                     EaseType easeType) {
  // Without a panel the callback is dropped, not called, so a caller must not count on it to go
  // on.
  if (!uiGroup) return {};
  // Captured by value below, since the tween's callbacks run after this function has returned.
  const Backdrop backdrop(bg, alpha);
  const auto show = [uiGroup, backdrop](float openness) {
    uiGroup->transform.scale = Vec3(openness);
    backdrop.Fade(openness);
  };
  // The closed state is set before anything is activated; otherwise the panel could appear at its
  // former scale until the first update.
  show(0);
  uiGroup->SetActive(true);
  backdrop.SetActive(true);
  return tween::Value(*uiGroup, 0, 1, durationTime)
      .Ease(easeType)
      .RealTime()
      .OnUpdate(show)
      .OnComplete(std::move(doneCallback));
}

Tween ClosePopUpTween(Node* uiGroup, Image* bg, float alpha, Action doneCallback, float durationTime,
                      EaseType easeType) {
  if (!uiGroup) return {};
  const Backdrop backdrop(bg, alpha);
  uiGroup->SetActive(false);
  return tween::Value(*uiGroup, 1, 0, durationTime)
      .Ease(easeType)
      .RealTime()
      .OnUpdate([backdrop](float openness) { backdrop.Fade(openness); })
      .OnComplete([uiGroup, backdrop, done = std::move(doneCallback)] {
        // A panel that was shown again during the fade is hidden here too. The callback comes
        // last, when both are already inactive.
        uiGroup->SetActive(false);
        backdrop.SetActive(false);
        done();
      });
}

// The shiver ends where it began.
Tween ClockRotateTween(Node& rotateObject) {
  return tween::RotateAround(rotateObject, Axis::Z, -SECOND_HAN_ROTATE_ANGLE, SECOND_HAN_ROTATE_TIME)
      .OnComplete([&rotateObject] {
        // The shiver starts only when the turn completes, and as a tween of its own, which the
        // returned handle does not cover.
        tween::RotateAround(rotateObject, Axis::Z, -SECOND_HAN_ROTATE_PINGPONG_ANGLE,
                            SECOND_HAN_ROTATE_PINGPONG_DURATION_TIME)
            .PingPong(PINGPONG_LOOP_COUNT);
      });
}

}  // namespace MelvoUtility::TweenAnimationUtility
