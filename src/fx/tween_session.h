#pragma once

#include <memory>
#include <string_view>

#include "fx/tweener_session.h"

namespace Melvo {

// A list of animation steps on a template. It plays when it is enabled, or when a binding calls it:
//
//   auto& pulse = node.Add<TweenSession>();
//   pulse.AddSession({.type = TweenType::Scale, .from = Vec3(1), .to = Vec3(1.1f)});
class TweenSession : public Component {
 public:
  enum class PlayType {
    Everything = 0,  // all steps at once
    Continue = 1,    // one after another
    FirstOnly = 2,   // and OnFinished is not raised
  };

  PlayType playType = PlayType::Everything;
  bool autoPlay = true;
  EventDelegateList OnStart;
  EventDelegateList OnFinished;

  void Play() { PlayAll(false); }
  void PlayReverse() { PlayAll(true); }
  // Only the steps of that name, and without this component's two events.
  void Play(const std::string& name) { PlayNamed(name, false); }
  void PlayReverse(const std::string& name) { PlayNamed(name, true); }
  void Stop();

  // Before the step at `idx`, or else at the end.
  TweenerSession& AddSession(TweenerSettings session, int idx = -1);
  // Appends a copy of the last step, or a default one.
  TweenerSession& NewSession();
  void RemoveSession(int idx);
  int SessionLength() const { return static_cast<int>(sessions.size()); }
  TweenerSession* GetSession(std::string_view name) const;
  // An index outside the list gives the last step.
  TweenerSession* GetSession(int idx) const;

  void ListHandlers(Handlers& handlers) override;

 private:
  // A copy of the list, so that a listener may change the real one.
  using Steps = std::vector<Ref<TweenerSession>>;

  void Awake() override { InitSteps(); }
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  bool HasIndex(int idx) const { return idx >= 0 && idx < SessionLength(); }
  void InitSteps();
  Steps Rewind();
  void PlayAll(bool reverse);
  void PlayNamed(const std::string& name, bool reverse);
  void PlayTogether(const Steps& steps, bool reverse);
  Task PlayInTurn(Steps steps, bool reverse);

  std::vector<std::unique_ptr<TweenerSession>> sessions;
  TaskHandle sequence_;
  std::size_t unfinished_ = 0;  // steps of an Everything play
};

}  // namespace Melvo
