#pragma once

#include <memory>
#include <string_view>

#include "services/analytics/analytics_service.h"

namespace Melvo {

// Tells a social network when the game is in use and when the player reaches a level.
class SocialManager {
 public:
  static SocialManager& Instance();

  // With the local stand-in.
  SocialManager();
  explicit SocialManager(std::unique_ptr<SocialService> service);

  // For start-up and every return to the foreground. The service is started only once.
  void Init();
  bool IsInit() const { return _service->IsInitialized(); }
  bool IsLogin() const { return _service->IsLoggedIn(); }

  void LogAchieveLevelEvent(std::string_view level) { _service->LogLevelAchieved(level); }

 private:
  bool _oneTimeInit = false;
  std::unique_ptr<SocialService> _service;
};

}  // namespace Melvo
