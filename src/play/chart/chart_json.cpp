#include "play/chart/chart_json.h"

#include <nlohmann/json.hpp>
namespace Melvo {
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ZirizeSoundInfo, Channel, Sound, StartTick, EndTick, Volume,
                                                EndSound)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ZirizeNoteInfo, Channel, SoundGroupIndex, NoteLine, NoteType,
                                                StartTick, EndTick, SoundInfoList)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ZirizeJsonData, ZirizeNoteList)

ZirizeJsonData ChartFromJson(std::string_view text) {
  return nlohmann::json::parse(text).get<ZirizeJsonData>();
}

std::string ChartToJson(const ZirizeJsonData& chart) { return nlohmann::json(chart).dump(2); }

}  // namespace Melvo
