/*
 * Starts the managers that play needs on top of the packed bundles, and builds a play field whose
 * screens are one recording component. The order is to construct the stage, install a chart if the
 * packed one won't do, call Load, run frames until `loaded` has a value, and then Start.
 * DrawnChart makes short charts for InstallChart, which passes them on as JSON text.
 */
#include "support/play_stage.h"

#include "app/game_manager.h"
#include "content/bundles/asset_bundle_manager.h"
#include "content/bundles/server_layout.h"
#include "content/enciphered_record.h"
#include "content/encryption_utility.h"
#include "data/save/off_line_data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "engine/assets/files.h"
#include "play/chart/chart_json.h"
#include "play/field/field_template.h"
#include "scenes/camera_manager.h"
#include "support/packed_content.h"

namespace testing_support {
namespace {

using namespace Melvo;
using namespace Melvo::Mode::Zirize;

void BuildCamera(Node& node) { node.Add<CameraManager>()._defaultCamera = node.Add<Camera>(); }

// The coroutine holds a bare pointer across its wait, so the stage must outlive the load.
Task LoadSong(PlayStage* stage, int musicIndex) {
  TaskOf<bool> loading = stage->mode->LoadGameData(musicIndex);
  const bool loaded = co_await loading;
  stage->loaded = loaded;
}

// Charts that a test installs take the packed bundle of charts' place, and may be far longer than it: the
// size list, which bounds what the cache reads of a bundle, is told so.
void MakeRoomForLongCharts() {
  // 256 << 20 is 268,435,456 bytes.
  constexpr std::int64_t kMostChartBytes = std::int64_t{256} << 20;
  const auto path = application::DataDir() / AssetBundles::kSizeListFileName;
  BundleFileInfo sizes = ReadEncipheredRecord<BundleFileInfo>(path, AssetBundles::kMostUnlistedBytes).value();
  for (Filesizeinfo& row : sizes._bundleFileinfoList) {
    if (LowerCase(row._bundlePath) == "zirizemode") row._bundleSize = kMostChartBytes;
  }
  if (const auto error = WriteEncipheredRecord(path, sizes)) throw std::system_error(error);
}

}  // namespace

// Room for 1024 announcements, so that appending up to that many allocates nothing during a run.
StageScreens::StageScreens() { announced.reserve(1 << 10); }

PlayStage::PlayStage() {
  InstallPackedContent();
  // Must follow the install, since it reads the size list that was just put in place.
  MakeRoomForLongCharts();
  GameManager::Instance();
  Scenes().ActiveRoot().AddChild("Camera", BuildCamera);

  SoundManager& sounds = SoundManager::Instance();
  sounds.Initialize();
  sounds.LoadDefaultSound();
  sounds.ChangeMasterVolume(1, 1, 1);
  sounds.StartAnalyzeAudioTrack();
  CSVDataManager::Instance().LoadCSVData();
  OffLineDataManager::Instance().LoadGameData();
}

void PlayStage::InstallChart(int musicIndex, const ZirizeJsonData& chart) {
  InstallChartText(musicIndex, ChartToJson(chart));
}

void PlayStage::InstallChartText(int musicIndex, std::string_view text) {
  // Songs count from 1, so song 1 is row 0; at() throws for an index outside the table.
  const std::string& file = CSVDataManager::Instance().MUSICINFO.at(musicIndex - 1).MusicFileName;
  const Bytes bundle =
      Bundle::Write({{fmt::format("ZirizeMode/{}.bytes", file), Bytes(text.begin(), text.end())}},
                    AssetBundles::kAssetPrefix);
  const auto path = application::DataDir() / "Bundle" / "zirizemode";
  // With the link gone, the chart is written as a file of the data folder, and the build's own
  // bundle stays as it was.
  std::filesystem::remove(path);  // a link to the packed one
  const Bytes enciphered = EncryptionUtility::EncryptData(bundle, EncryptType::File).value();
  if (const auto error = ReplaceFile(path, enciphered)) throw std::system_error(error);
  // Makes the next load read the new file, even if a chart was loaded before.
  AssetBundleManager::Instance().ClearAssetBundle("ZirizeMode");
}

void PlayStage::Load(int musicIndex) {
  // The previous field goes at once, so two never stand side by side in the scene.
  if (root) root->DestroyNow();
  root = Scenes().ActiveRoot().AddChild("Stage", [this](Node& node) {
    StageScreens& all = *(screens = node.Add<StageScreens>());
    Node& counters = node.AddChild("Counters");
    counters.transform.MoveTo({2.8f, 5.4f});
    mode = BuildPlayField(node, {all, all, all, all, all, all, node.AddChild("Pause"), counters, counters});
  });
  // Cleared before the task starts, so the result of an earlier song isn't taken for this one's.
  loaded.reset();
  mode->StartTask(LoadSong(this, musicIndex));
}

// With T ticks to a row and the first at 240, "0-.1" gives a hold on lane 0 from 240 to 240 + 2T,
// a rest, and a tap on lane 1 from 240 + 3T to 240 + 4T. '-' and '+' work on the last note in the
// list, so they need a tile before them.
ZirizeJsonData DrawnChart(std::string_view rows, int firstTick) {
  ZirizeJsonData chart{{{.NoteType = NoteType::Start}}};
  auto& notes = chart.ZirizeNoteList;
  const auto addRow = [&notes] {
    ZirizeNoteInfo& note = notes.back();
    const FXSound sample = PitchedSample(kLowestGuitarPitch + 5 * static_cast<int>(note.NoteLine), 0);
    // The length is read before EndTick grows, so each sample starts where its own row does,
    // counted from the start of the note.
    note.SoundInfoList.push_back({.Sound = sample, .StartTick = note.Length(), .Volume = 0.5f});
    return note.EndTick += kTicksPerRow;
  };

  int tick = firstTick;
  for (const char mark : rows) {
    if (mark == '.') {
      tick += kTicksPerRow;
    } else if (mark == '|') {
      notes.push_back({.NoteType = NoteType::Event, .StartTick = tick, .EndTick = tick});
    } else if (mark == '+') {
      // Time then runs on from the second tile: after "0--+1" the next mark falls one row past the
      // shared start, while the hold lasts three.
      tick = notes.back().StartTick;
    } else if (mark == '-') {
      notes.back().NoteType = NoteType::Long;
      tick = addRow();
    } else {
      const auto lane = static_cast<MelvoUtility::NoteLine>(mark - '0');
      notes.push_back({.NoteLine = lane, .NoteType = NoteType::Normal, .StartTick = tick, .EndTick = tick});
      tick = addRow();
    }
  }
  return chart;
}

}  // namespace testing_support
