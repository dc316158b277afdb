/*
 * Checks the mapping from sound ids to names and files, first at chosen ids and then by a sweep
 * over the whole range, and after that the folder an instrument adds to the path.
 */
#include "audio/fx_sound.h"

#include <set>

namespace {

using namespace Melvo;

TEST(FXSound, IdsHaveTheirNamesAndFiles) {
  const std::tuple<int, const char*, const char*> cases[] = {
      {1, "Btn_Click", "Sound/Common/BT_default_down.ogg"},
      {3, "C0", "C0 0-127.ogg"},
      {8, "B0", "B0 0-127.ogg"},
      {9, "E0_100", "E0 0-100.ogg"},
      {12, "E0_127", "E0 121-127.ogg"},
      {13, "E1_1", "E1 81-82.ogg"},
      {23, "E1_11", "E1 127.ogg"},
      {35, "F1Sharp_1", "F#1 81-82.ogg"},
      {205, "A2_6", "A2 91-100.ogg"},
      {506, "C5_10", "C5 124-126.ogg"},
      {509, "MissNote_Out", "Sound/Common/SE_InGameMiss_NoteOut.ogg"},
      {530, "ChangePhase", "Sound/Common/SE_changePhase.ogg"},
  };
  for (const auto& [id, name, path] : cases) {
    EXPECT_EQ(FXSoundName(FXSound{id}), name);
    EXPECT_EQ(FXSoundPath(FXSound{id}), path);
  }

  std::set<std::string> files;
  // The sweep starts and ends with ids that may have no path, and those are skipped. The set
  // merges equal paths, so two ids sharing a file by mistake would lower the count.
  for (int id = -1; id <= 532; ++id) {
    if (const auto path = FXSoundPath(FXSound{id})) files.insert(*path);
  }
  EXPECT_EQ(files.size(), 530u);
}

TEST(FXSound, OnlySamplesLieInTheirGuitarsFolder) {
  using enum InstrumentType;
  EXPECT_EQ(SoundAssetPath(FXSound::E1_1, ACUSITC_ZIRIZE), "Sound/Midi/AccusticZirize/E1 81-82.ogg");
  // The twelve-string guitar uses the classic guitar's folder. Common sounds ignore the
  // instrument.
  EXPECT_EQ(SoundAssetPath(FXSound::E1_1, TWELVE_STRING_ZIRIZE), "Sound/Midi/ClassicZirize/E1 81-82.ogg");
  EXPECT_EQ(SoundAssetPath(FXSound::MissNote, ACUSITC_ZIRIZE), "Sound/Common/SE_miss.ogg");
  EXPECT_EQ(SoundAssetPath(FXSound::None, CLASSIC_ZIRIZE), std::nullopt);
}

}  // namespace
