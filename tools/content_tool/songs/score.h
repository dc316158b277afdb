#pragma once

#include <filesystem>
#include <vector>

namespace content_tool {

// One note of a song, in chart ticks from the start of its first bar.
struct ScoreNote {
  int voice = 0;  // 0 is the melody
  int pitch = 0;
  int start = 0;
  int end = 0;
  int accent = 0;  // 2 on the first beat of a bar, 1 on its other strong beats, otherwise 0

  bool IsMelody() const { return voice == 0; }
};

// A song as its ABC file gives it; assets/songs/README.md says how one is written.
struct Score {
  // In order of start.
  std::vector<ScoreNote> notes;
  std::vector<int> eventTicks;
  // A melody note of at least this many rows is a hold tile; with 0, none is.
  int holdRows = 0;
};

// Throws PackError for anything that abc2midi doubts, a note off the guitar, or a bad "%%zirize" line.
Score ReadScore(const std::filesystem::path& abcFile);

}  // namespace content_tool
