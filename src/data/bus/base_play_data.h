#pragma once

#include "data/bus/play_data_callback.h"

namespace Melvo {

// The handler of one group of requests, with its subscribers. A command checks, changes the live state and
// then commits; all of it inside the sender's call.
class BasePlayData : public SubscriberTable<IPlayDataCallbackBase> {
 public:
  PlayData::Protocol::MAJOR Major() const { return major_; }

  void PlayDataResultProcess(PlayDataRequest request, PlayDataResult result);

 protected:
  explicit BasePlayData(PlayData::Protocol::MAJOR major);

  // Saves the whole state, delivers the values if there are any, and tells the subscribers.
  PlayDataResult Commit(PlayDataRequest request, const std::any& values = {});

 private:
  PlayData::Protocol::MAJOR major_;
};

}  // namespace Melvo
