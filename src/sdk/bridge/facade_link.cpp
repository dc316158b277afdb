#include "sdk/bridge/facade_link.h"

#include <stdexcept>

#include "app/stand_in.h"
#include "sdk/bridge/guid.h"
#include "sdk/bridge/local_facade.h"
#include "sdk/bridge/zr_plug_controller.h"

namespace Zumorix {

FacadeLink::FacadeLink() : zrFacade(Melvo::ServiceOrStandIn<ZRFacade, LocalFacade>()) {
  zrFacade.messageSent.Add(this, [](const std::string& msg) { ZRPlugController::Instance().OnEvent(msg); });
  zrFacade.chunkSent.Add(this, [](const std::string& msg) { ZRPlugController::Instance().OnEvent2(msg); });
  zrFacade.Call("initialize", {Activity()});
}

std::string FacadeLink::Register(OptionalHandler handler) {
  if (!handler) return {};
  return handlerMap.emplace(NewGuid(), std::move(*handler)).first->first;
}

bool FacadeLink::Answer(const std::string& key, std::string_view method, const std::string& param) {
  const auto waiting = handlerMap.find(key);
  if (waiting == handlerMap.end()) return false;
  Deliver(waiting->second, method, param);
  handlerMap.erase(key);
  return true;
}

std::optional<std::string> FacadeLink::Collect(const std::string& name, int index, int count,
                                               std::string_view piece) {
  if (index < 1 || index > count) throw std::runtime_error("the chunk's index is out of range");
  SplitMessage& message = splitMsgsMap.try_emplace(name, SplitMessage{count, {}}).first->second;
  if (count != message.count) throw std::runtime_error("the chunks disagree about their count");
  if (!message.pieces.emplace(index, piece).second) throw std::runtime_error("the chunk came twice");
  if (std::ssize(message.pieces) < count) return std::nullopt;

  std::string whole;
  for (const auto& [position, text] : message.pieces) whole += text;
  splitMsgsMap.erase(name);
  return whole;
}

void Deliver(ZREventHandler handler, std::string_view method, const std::string& param) {
  const bool failed = method.find("Fail") != method.npos;
  (failed ? handler.Fail : handler.Success)(param);
}

}  // namespace Zumorix
