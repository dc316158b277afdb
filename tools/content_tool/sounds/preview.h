#pragma once

#include <span>

#include "audio/fx_sound.h"
#include "engine/assets/asset_source.h"

namespace content_tool {

struct PreviewNote {
  int pitch = 0;  // MIDI, from kLowestGuitarPitch to kHighestGuitarPitch
  int velocity = 100;
  double startSeconds = 0;
};

// The first `seconds` of a piece as an Ogg file that fades out. It sounds as the game's samples do.
engine::Bytes RenderPreviewOgg(std::span<const PreviewNote> notes, Melvo::InstrumentType instrument,
                               double seconds);

}  // namespace content_tool
