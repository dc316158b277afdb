/*
 * Enters the song only after the lobby scene has come and a second passed.
 */
#include "song_stage.h"

#include "bench.h"
#include "screens/common/start_song.h"

namespace bench {

SongStage::SongStage(int musicIndex) : game(host, {.dataDir = ScratchFolder()}), driver(host) {
  driver.UntilScene("Lobby");
  driver.Wait(1);
  Melvo::EnterSong(musicIndex);
}

}  // namespace bench
