#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Melvo {

struct AnalyticsParameter {
  std::string key;
  std::variant<std::string, std::int64_t, double> value;
};

// Where the game's events are reported.
class AnalyticsService {
 public:
  // A service may answer with other reasons of its own.
  enum class Status { Available = 0, UnavailableOther = 7 };

  virtual ~AnalyticsService() = default;

  // `done` is called at once or later, on any thread, but never after the service is destroyed.
  virtual void CheckAndFixDependencies(std::function<void(Status)> done) = 0;
  virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
  virtual void SetCurrentScreen(std::string_view name) = 0;
};

// A social network's view of the game.
class SocialService {
 public:
  virtual ~SocialService() = default;

  virtual void Initialize(std::function<void()> done) = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual void ActivateApp() = 0;
  virtual void LogLevelAchieved(std::string_view level) = 0;
};

}  // namespace Melvo
