/*
 * Finishes a change to the play data: `Commit` saves the game, then tells the subscribers of the
 * request's minor code.
 */
#include "data/bus/base_play_data.h"

#include "data/save/off_line_data_manager.h"

namespace Melvo {

BasePlayData::BasePlayData(PlayData::Protocol::MAJOR major)
    : SubscriberTable(&IPlayDataCallbackBase::ValidPlayDataRecvState), major_(major) {}

void BasePlayData::PlayDataResultProcess(PlayDataRequest request, PlayDataResult result) {
  ForEachResultSubscriber(request.Minor, [&](IPlayDataCallbackBase& subscriber) {
    subscriber.PlayDataResultCallback(request, result);
  });
}

PlayDataResult BasePlayData::Commit(PlayDataRequest request, const std::any& values) {
  OffLineDataManager::Instance().SaveGameData();
  // Values go out before the result, and a request without any sends only the result.
  if (values.has_value()) SendParameterCallback(request.Minor, values);
  PlayDataResultProcess(request, PlayDataResult::Done);
  return PlayDataResult::Done;
}

}  // namespace Melvo
