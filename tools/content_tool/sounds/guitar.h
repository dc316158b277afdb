#pragma once

#include "audio/fx_sound.h"
#include "content_tool/sounds/pcm.h"
#include "content_tool/sounds/synth.h"

namespace content_tool {

// Makes the samples of one of the game's guitars from the sound font.
class Guitar {
 public:
  explicit Guitar(Melvo::InstrumentType instrument);

  // A pitched note, a muted strum or a tap on the body.
  Pcm Sample(Melvo::FXSound sound);

  // A note in tune, which starts at once, fades to nothing and is as loud as any other of its velocity.
  Pcm Pluck(int pitch, int velocity);

 private:
  Pcm Strike(int pitch, int velocity);

  Synth synth_;
};

}  // namespace content_tool
