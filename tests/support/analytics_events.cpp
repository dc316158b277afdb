/*
 * Reads the journal line by line as JSON, so a torn line throws instead of being skipped.
 */
#include "support/analytics_events.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/application.h"

namespace testing_support {

std::vector<std::string> AnalyticsEvents() {
  std::vector<std::string> events;
  std::ifstream journal(engine::application::DataDir() / "analytics.jsonl");
  for (std::string line; std::getline(journal, line);) {
    // The ordered kind keeps parameters as written, while plain json would sort them by key and
    // put MusicIndex before Where.
    const auto json = nlohmann::ordered_json::parse(line);
    std::string& event = events.emplace_back(json.at("event").get<std::string>());
    for (const auto& [key, value] : json.at("parameters").items()) {
      event += " " + key + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
    }
  }
  return events;
}

}  // namespace testing_support
