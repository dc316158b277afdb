#pragma once

#include <string>
#include <vector>

namespace testing_support {

// The lines of the analytics journal, each as "event key=value key=value".
std::vector<std::string> AnalyticsEvents();

}  // namespace testing_support
