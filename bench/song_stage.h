#pragma once

#include "boot/game.h"
#include "drive/driver.h"
#include "engine/host/headless_host.h"

namespace bench {

// The whole game on the headless host, its data in a scratch folder, brought through the lobby to the start
// panel of one song.
struct SongStage {
  explicit SongStage(int musicIndex);

  engine::HeadlessHost host;
  Melvo::Game game;
  drive::Driver driver;
};

}  // namespace bench
