#pragma once

#include <vector>

#include "data/bus/protocol.h"
#include "services/packet/subscriber_table.h"

namespace Melvo {

class IPlayDataCallbackBase;

// One thing that a subscriber listens to. Without a method, the request's result arrives in
// PlayDataResultCallback; with one, that method gets the request's values.
struct PlayDataCallbackAttribute {
  PlayDataRequest request;
  ReceiverMethod<IPlayDataCallbackBase> method = nullptr;
};

// A subscriber of the request bus.
class IPlayDataCallbackBase : public Subscriber {
 public:
  // The same list every time, for example
  //   return {{INGAME::GAME_RESULT}, {INGAME::GAME_RESULT, Receiver<&Mode::RecvIngameResultData>}};
  virtual std::vector<PlayDataCallbackAttribute> PlayDataCallbacks() const = 0;

  // While false, the subscriber stays registered but gets nothing.
  virtual bool ValidPlayDataRecvState() const { return true; }
  virtual void PlayDataResultCallback(PlayDataRequest /*request*/, PlayDataResult /*result*/) {}

  void AddPlayDataBaseCallback();
  void RemovePlayDataBaseCallback();
};

}  // namespace Melvo
