/*
 * Starts the social service once and reports each activation of the game to it. While the service
 * is still starting, further Init calls do nothing, since the callback reports the activation when
 * it is ready.
 */
#include "services/social_manager.h"

#include <utility>

#include "app/prelude.h"
#include "services/analytics/local_services.h"

namespace Melvo {

SocialManager& SocialManager::Instance() { return Service<SocialManager>(); }

SocialManager::SocialManager() : SocialManager(MakeLocalSocialService()) {}

SocialManager::SocialManager(std::unique_ptr<SocialService> service) : _service(std::move(service)) {}

void SocialManager::Init() {
  if (IsInit()) {
    _service->ActivateApp();
  } else if (!std::exchange(_oneTimeInit, true)) {
    _service->Initialize([this] { _service->ActivateApp(); });
  }
}

}  // namespace Melvo
