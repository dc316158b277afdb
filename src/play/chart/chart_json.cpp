/*
 * Converts a chart to and from JSON through the engine's record functions; whether it can be
 * played is left to WhyUnplayable.
 */
#include "play/chart/chart_json.h"

#include <stdexcept>

namespace Melvo {

ZirizeJsonData ChartFromJson(std::string_view text) {
  auto chart = engine::FromJson<ZirizeJsonData>(text);
  if (!chart) throw std::runtime_error("the chart is unreadable");
  return std::move(*chart);
}

std::string ChartToJson(const ZirizeJsonData& chart) {
  return engine::ToJson(chart, engine::JsonStyle::Indented);
}

}  // namespace Melvo
