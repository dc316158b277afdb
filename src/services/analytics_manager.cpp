/*
 * Passes the game's events to an analytics service once that service has reported itself
 * available. Init starts the check, its answer opens the gate, and the logging functions test the
 * gate at each call.
 */
#include "services/analytics_manager.h"

#include "app/prelude.h"
#include "services/analytics/local_services.h"

namespace Melvo {

AnalyticsManager& AnalyticsManager::Instance() { return Service<AnalyticsManager>(); }

AnalyticsManager::AnalyticsManager() : AnalyticsManager(MakeLocalAnalyticsService()) {}

AnalyticsManager::AnalyticsManager(std::unique_ptr<AnalyticsService> service)
    : _service(std::move(service)) {}

void AnalyticsManager::Init() {
  // Capturing this is sound because the manager owns the service, which must not answer after its
  // own destruction.
  _service->CheckAndFixDependencies([this](AnalyticsService::Status status) {
    // Stored before the flag, so that a thread which sees IsInit true also reads the status
    // Available.
    _dependencyStatus = status;
    if (status == AnalyticsService::Status::Available) InitializeAnalytics();
  });
}

void AnalyticsManager::LogEvent(std::string_view eventName,
                                const std::vector<AnalyticsParameter>& parameters) {
  if (IsInit()) _service->LogEvent(eventName, parameters);
}

void AnalyticsManager::LogEvent(std::string_view eventName, std::string parameterName,
                                decltype(AnalyticsParameter::value) value) {
  LogEvent(eventName, {{std::move(parameterName), std::move(value)}});
}

void AnalyticsManager::LogCurScene(std::string_view sceneName) {
  if (IsInit()) _service->SetCurrentScreen(sceneName);
}

}  // namespace Melvo
