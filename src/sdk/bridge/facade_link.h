#pragma once

#include <map>
#include <optional>
#include <string>

#include "sdk/bridge/zr_event_handler.h"
#include "sdk/bridge/zr_facade.h"

namespace Zumorix {

// The part of the bridge that outlasts its component: the facade, the calls that wait for an answer, and
// the messages that wait for more pieces. Making it starts the facade.
class FacadeLink : public Object {
 public:
  FacadeLink();
  static FacadeLink& Instance() { return Service<FacadeLink>(); }

  ZRFacade& Facade() const { return zrFacade; }

  // The key under which the library will answer; the empty text for no handler.
  std::string Register(OptionalHandler handler);
  // Gives the handler its one answer. False when no handler waits under that key.
  bool Answer(const std::string& key, std::string_view method, const std::string& param);

  // The whole text, once this piece has completed it. Throws, and changes nothing, for a piece that does
  // not fit in.
  std::optional<std::string> Collect(const std::string& name, int index, int count, std::string_view piece);

 private:
  struct SplitMessage {
    int count = 0;
    std::map<int, std::string> pieces;
  };

  ZRFacade& zrFacade;
  std::map<std::string, ZREventHandler> handlerMap;
  std::map<std::string, SplitMessage> splitMsgsMap;
};

// Calls the listener that the method's name selects. It takes a copy, as a listener may replace the handler.
void Deliver(ZREventHandler handler, std::string_view method, const std::string& param);

}  // namespace Zumorix
