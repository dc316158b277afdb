#pragma once

#include <string_view>

#include "app/prelude.h"
#include "data/rules/key_value_info_utility.h"
#include "data/tables/csv_records.h"
#include "play/chart/chart.h"

// The mode's constants, the price of a continue, and the previews that the lobby plays.
namespace Melvo::Mode::Zirize::ZirizeGameModeUtililty {

inline constexpr float STANDARD_NOTE_LENGTH = kTicksPerRow;
// The charts' bundle, and their folder in it.
inline constexpr std::string_view MODE_MIDI_RESOURCE_PATH = "ZirizeMode";
// The folder of the previews' bundles.
inline constexpr std::string_view MEDIA_RESOUCE_PATH = "Media";

using KeyValueInfoUtility::ContinueNeedGold;

// Where a song's files lie in the content.
std::string ChartPath(const MusicInfoCSVData& song);
std::string PreviewBundle(const MusicInfoCSVData& song);
std::string PreviewPath(const MusicInfoCSVData& song);

// Plays the song's preview on the global music source as soon as it has loaded. `callback` gets its length in
// seconds, or 0 when there is none. It is not called for an unknown song, nor for a preview that was stopped
// before it began.
void PlayPrevMusic(int musicIndex, bool isLoop, Callback<void(float)> callback = {});
void StopPrevMusic();
// Unloads the previews' bundles; a clip that was taken from one stays.
void ClearPrecvMusicBundle();

}  // namespace Melvo::Mode::Zirize::ZirizeGameModeUtililty
