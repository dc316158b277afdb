#pragma once

#include <memory>

#include "services/analytics/analytics_service.h"

// The stand-ins. They send nothing anywhere: each event is one JSON line of analytics.jsonl in the data
// folder, whose older half is dropped when it passes kJournalLimit.
namespace Melvo {

inline constexpr std::uintmax_t kJournalLimit = 1'000'000;

std::unique_ptr<AnalyticsService> MakeLocalAnalyticsService();
std::unique_ptr<SocialService> MakeLocalSocialService();

}  // namespace Melvo
