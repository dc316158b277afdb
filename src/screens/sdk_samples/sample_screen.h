#pragma once

#include "engine/ui/controls/immediate_gui.h"
#include "sdk/bridge/zr_plug_controller.h"
#include "sdk/property_builder.h"

namespace Melvo {

// What the SDK's sample screens share. They talk to the bridge itself, never to the game's ZumoManager, and
// write what comes back to the console.
class SampleScreen : public ImmediateGui {
 public:
  // The bridge raises no such events at present.
  static void OnProfileChange(const std::string& msg);
  static void OnIncompletePurchase(const std::string& msg);

 protected:
  using Bridge = Zumorix::ZRPlugController;
  using Listener = Zumorix::ZREventHandler::OnListener;

  // Subscribes to the events that every sample hears. The subscriptions end with the screen.
  void Start() override;
  virtual void OnRetryPurchase(const std::string& msg);

  // The start-up properties, as far as the samples agree on them.
  static Zumorix::PropertyBuilder CommonProperties();
  // These log the text that they hear, under a label.
  Listener Logs(std::string label);
  Zumorix::ZREventHandler Logs(std::string successLabel, std::string failLabel);
};

}  // namespace Melvo
