#pragma once

#include <atomic>
#include <memory>
#include <string_view>
#include <vector>

#include "services/analytics/analytics_service.h"

namespace Melvo {

// Reports what players do. Whatever is logged before the service has said that it is available is dropped.
// The game sends every value as text: numbers in decimal, enumerations by name.
class AnalyticsManager {
 public:
  static AnalyticsManager& Instance();

  // With the local stand-in.
  AnalyticsManager();
  explicit AnalyticsManager(std::unique_ptr<AnalyticsService> service);

  // Starts the availability check. There is no second try.
  void Init();
  void InitializeAnalytics() { _analyticsInitialized = true; }
  bool IsInit() const { return _analyticsInitialized; }
  AnalyticsService::Status DependencyStatus() const { return _dependencyStatus; }

  // For example LogEvent("LevelUp", {{"CurLv", std::to_string(level)}}).
  void LogEvent(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters = {});
  void LogEvent(std::string_view eventName, std::string parameterName,
                decltype(AnalyticsParameter::value) value);
  void LogCurScene(std::string_view sceneName);

 private:
  // The check's answer may set these two from another thread.
  std::atomic<AnalyticsService::Status> _dependencyStatus = AnalyticsService::Status::UnavailableOther;
  std::atomic<bool> _analyticsInitialized = false;
  std::unique_ptr<AnalyticsService> _service;
};

}  // namespace Melvo
