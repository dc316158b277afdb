#pragma once

#include "sdk/bridge/zr_plug_controller.h"
#include "sdk/json.h"

// What the manager's files share.
namespace Melvo {

inline Zumorix::ZRPlugController& SdkBridge() { return Zumorix::ZRPlugController::Instance(); }

// A listener that reads the answer into a record for `use`. An empty answer ends there; an unreadable one
// throws.
template <class Record, class Use>
Zumorix::ZREventHandler::OnListener Reading(Use use) {
  return [use = std::move(use)](const std::string& msg) {
    if (const auto record = Zumorix::JSON::FromJson<Record>(msg)) use(*record);
  };
}

// For the few steps whose failure is nobody's concern.
template <class Work>
void DroppingErrors(Work&& work) {
  try {
    work();
  } catch (const std::exception&) {
  }
}

}  // namespace Melvo
