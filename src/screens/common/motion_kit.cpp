/*
 * Builds the kit's moving pieces: the functions add nodes and components to the node they are
 * given, and the components then do the moving. KnobSlide and PopIn start their tween in OnEnable,
 * so the movement replays at every showing, and both run it in real time. They keep the tween in a
 * member so that it can be cleared before it competes with a later one.
 */
#include "screens/common/motion_kit.h"

#include "fx/tween_session.h"

namespace Melvo::kit {
namespace {

// Slides a switch's knob over from the other side whenever its face is shown.
class KnobSlide : public Component {
 public:
  explicit KnobSlide(float restX) : _restX(restX) {}

 private:
  static constexpr float kTime = 0.2f;

  void OnEnable() override {
    GetNode().transform.position.x = -_restX;
    _slide = tween::Value(*this, -_restX, _restX, kTime)
                 .Ease(EaseType::easeOutBack)
                 .RealTime()
                 .OnUpdate([this](float x) { GetNode().transform.position.x = x; });
  }
  // The tween's callback holds a bare `this`, so the tween is dropped as soon as the knob is
  // hidden.
  void OnDisable() override { _slide.Clear(); }

  float _restX;
  Tween _slide;
};

}  // namespace

SkeletonGraphic& Figure(Node& parent, std::string_view name, Vec2 at, std::string_view loopingAnimation,
                        Vec2 anchor) {
  Node& node = Group(parent, std::string(name), {.at = at, .size = {0, 0}, .anchor = anchor});
  return node.Add<SkeletonGraphic>(LoadSkeleton(fmt::format("skeletons/{}", name)), loopingAnimation);
}

std::vector<SpritePtr> NumberedSprites(std::string_view name, int count) {
  std::vector<SpritePtr> sprites;
  // Frames count from 1: "lobby/crown" with 6 gives lobby/crown_1 to lobby/crown_6, in playing
  // order. A count of 0 gives an empty list.
  for (int i = 1; i <= count; ++i) sprites.push_back(LoadSprite(fmt::format("{}_{}", name, i)));
  return sprites;
}

AppearDisappearMoveObject& SlidesIn(Node& node, Vec2 offset, float seconds) {
  auto& slide = node.Add<AppearDisappearMoveObject>();
  slide._disAppearPosition = {offset, 0};
  slide._defaultMoveTime = seconds;
  slide._tweenType = EaseType::easeOutCubic;
  slide._startDisAppear = true;
  return slide;
}

void Pulse(Node& node, float smallest, float largest, float seconds) {
  // With 0.5 seconds one way, a full swell and shrink takes one second.
  node.Add<TweenSession>().AddSession({.type = TweenType::Scale,
                                       .from = Vec3(smallest),
                                       .to = Vec3(largest),
                                       .duration = seconds,
                                       .loopType = TweenLoopType::PingPong,
                                       .easing = EaseType::easeInOutSine});
}

Node& SwitchFace(Node& parent, bool on, float inset) {
  constexpr Vec2 kTrack{112, 64};
  constexpr float kKnobTravel = 24;  // either way from the middle of its track
  // For the on face the knob rests at 24 and slides there from -24, while the icon lies at -24, on
  // the side that the knob leaves free. The off face mirrors this.
  const float knobX = on ? kKnobTravel : -kKnobTravel;
  Node& face = Plate(parent, {.at = {-inset - kTrack.x / 2, 0},
                              .size = kTrack,
                              .anchor = kRight,
                              .color = on ? kTeal : kLocked,
                              .radius = kTrack.y / 2})
                   .GetNode();
  face.SetActive(false);
  Picture(face, on ? "common/icon_check" : "common/icon_close",
          {.at = {-knobX, 0}, .size = {28, 28}, .color = on ? kCream : kQuietInk});
  Picture(face, "common/knob").GetNode().Add<KnobSlide>(knobX);
  return face;
}

void PopIn::OnEnable() {
  constexpr float kSeconds = 0.25f;
  // A second showing within the quarter second would otherwise leave two tweens driving the same
  // scale.
  _growth.Clear();
  GetNode().transform.scale = {_startScale, _startScale, 1};
  _growth = tween::Scale(GetNode(), Vec3(1), kSeconds).Ease(EaseType::easeOutBack).RealTime();
}

}  // namespace Melvo::kit
