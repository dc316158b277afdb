#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/singleton.h"
#include "engine/tween/tween.h"

namespace engine {
class Graphic;
class Text;
}  // namespace engine

namespace Melvo {

// The toast: short texts that unfold, stay a while and fold away, one after the other, in game time.
class InstanceMessage : public PersistentSingleton<InstanceMessage> {
 public:
  Link<Node> _uiGroup;
  std::vector<Ref<Graphic>> _alphaObjectList;
  Link<Text> _messageText;
  float _appearTime = 0.2f;
  float _waitTime = 2;
  float _disAppearTime = 0.2f;
  EaseType _appearTweenType = EaseType::linear;
  EaseType _disAppearTweenType = EaseType::linear;

  void SetInstanceMessage(std::string msg);

 private:
  void Start() override { _uiGroup->SetActive(showing_.IsRunning()); }

  Task ShowQueuedMessages();
  void Unfold(float from, float to, float seconds, EaseType ease);

  std::deque<std::string> _instanceMessageQueue;
  TaskHandle showing_;
  Tween unfolding_;
};

}  // namespace Melvo

namespace MelvoUtility::InstanceMessageUtility {

// Shows a toast as soon as there is one to show it, and the scene is at rest.
void SetInstanceMessage(std::string msg);

}  // namespace MelvoUtility::InstanceMessageUtility
