#pragma once

#include "content_tool/sounds/pcm.h"
#include "engine/assets/asset_source.h"

namespace content_tool {

// An Ogg Vorbis file of exactly that many frames. The same sound always gives the same bytes.
engine::Bytes EncodeOgg(const Pcm& pcm);

}  // namespace content_tool
