/*
 * Supplies the attribution service, falling back on one that only writes the offline mode it is
 * given to the console.
 */
#include "services/attribution_service.h"

#include "app/stand_in.h"

namespace Melvo {
namespace {

class LoggingAttribution : public AttributionService {
 public:
  void SetOfflineMode(bool offline) override {
    console::Info("Attribution: {}", offline ? "offline" : "online");
  }
};

}  // namespace

AttributionService& AttributionService::Instance() {
  return ServiceOrStandIn<AttributionService, LoggingAttribution>();
}

}  // namespace Melvo
