// The play controller: loading a song, and letting go of it.

#include "app/global_value_utility.h"
#include "app/seams.h"
#include "content/resource_load.h"
#include "data/rules/music_info_utility.h"
#include "data/state/data_manager.h"
#include "play/chart/chart_check.h"
#include "play/chart/chart_json.h"
#include "play/field/flying_icons.h"
#include "play/field/lane_flash.h"
#include "play/node_pool.h"
#include "play/run/bonus_plan.h"
#include "play/run/zirize_game_mode.h"
#include "play/zirize_game_mode_utililty.h"

namespace Melvo::Mode::Zirize {
namespace {

constexpr int kTutorialSong = 1;
// Only a first capacity, not a limit: the list still grows if more notes are in play.
constexpr std::size_t kUsualNotesInPlay = 100;

// These two throw what is wrong with the song.
const MusicInfoCSVData& PlayableSong(int musicIndex) {
  const MusicInfoCSVData* song = MusicInfoUtility::GetMusicInfoData(musicIndex);
  if (!song) throw std::runtime_error("it is not in the song table");
  if (!(song->StartBpm() > 0)) throw std::runtime_error("it has no start tempo");
  return *song;
}

ZirizeJsonData PlayableChart(const std::shared_ptr<TextAsset>& document) {
  if (!document) throw std::runtime_error("its chart is missing");
  ZirizeJsonData chart = ChartFromJson(document->text);
  if (const auto fault = WhyUnplayable(chart)) throw std::runtime_error(*fault);
  return chart;
}

}  // namespace

// The data callback added here is removed in OnDestroy, which does so even when the song failed to
// load.
void ZirizeGameMode::Initialize() {
  AddPlayDataBaseCallback();
  _applicationPauseUI->SetActive(false);
  ClearPlayData();
  _laneFlash->InitNoteLineEf();
}

// A controller plays one song, so the rest still has its first values.
void ZirizeGameMode::ClearPlayData() {
  _playScoreUI->Init();
  _playInfo->InitializePlayInfo();
  _noteScoreUI->SetGamePlay(true);
  _musicInfoUI->Appear();
}

// Gives false when the song or its chart cannot be used. The chart is built before LoadSong sets
// _playMusicInfo, so after such a failure that pointer is still null, and GameResult and OnDestroy
// return early on it.
TaskOf<bool> ZirizeGameMode::LoadGameData(int musicIndex) {
  co_await NextFrame();
  Initialize();
  try {
    using namespace ZirizeGameModeUtililty;
    BuildSkillList(MODE_MIDI_RESOURCE_PATH, ChartPath(PlayableSong(musicIndex)), /*isResource=*/false);
  } catch (const std::exception& fault) {
    console::Error("Song {} cannot be played: {}", musicIndex, fault.what());
    ShowMessage(Localise("SONG_LOAD_FAIL"));
    co_return false;
  }
  LoadSong(musicIndex);

  co_await NextFrame();
  // The pools must exist before CheckSkillList, which takes the first tiles from them.
  CreateObject();
  CheckSkillList();
  UpdateNote();
  co_return true;
}

// The chart is the built-in resource `filePath`, or else `assetPath` in the bundle of that name.
void ZirizeGameMode::BuildSkillList(std::string_view filePath, std::string_view assetPath, bool isResource) {
  // PlayableChart throws before the assignment, so a chart that is refused leaves no half-filled
  // data behind.
  _jsonSkillData = PlayableChart(isResource ? ResourceLoad::Load<TextAsset>(filePath)
                                            : ResourceLoad::Load<TextAsset>(filePath, assetPath));
  auto& notes = _jsonSkillData.ZirizeNoteList;
  for (int i = 0; i < std::ssize(notes); ++i) {
    ZirizeNoteInfo& note = notes[i];
    if (note.IsPlayable()) {
      // Overwritten by each playable note, so it ends as the index of the last one. CheckNextStep
      // and the continue offer's count compare hits with it.
      _lastNoteIndex = i;
    } else if (note.NoteType == NoteType::Event) {
      _noteEventList.push_back(note.StartTick);
    } else if (note.NoteType == NoteType::Start) {
      // A start note is given a lane and a length of one row, whatever the chart says.
      // GetBonusBoxLine counts it as holding that lane.
      note.NoteLine = MelvoUtility::NoteLine::Line_1;
      note.EndTick = note.StartTick + kTicksPerRow;
    }
  }
  // The last note closes the list of steps: events at 100 and 200 and a last note at 300 give
  // {100, 200, 300}. CheckNextStep wraps its index by this size, so the next pass begins again
  // with the first event.
  _noteEventList.push_back(notes[_lastNoteIndex].StartTick);
  const int firstTick = std::ranges::find_if(notes, &ZirizeNoteInfo::IsPlayable)->StartTick;
  // May be negative: a first note at 480 with a StartReverseTick of 960 gives -480.
  _startOffsetTick = firstTick - _gameModeSettings->StartReverseTick;
}

void ZirizeGameMode::LoadSong(int musicIndex) {
  // Set first, because LoadSamples and the lines after it read the song from here.
  _playMusicInfo = MusicInfoUtility::GetMusicInfoData(musicIndex);
  _gameMode = GlobalValueUtility::Instance().GameMode;
  LoadSamples();

  _playInfo->SetMusicInfo(musicIndex);
  _musicInfoUI->SetMusicInfo(musicIndex);
  _ingameBgUI->LoadThemaBg(_playMusicInfo->ThemaIndex);
  _ingameBgUI->SetStep(0, false);
  SetBPM(_playMusicInfo->StartBpm(), false, false);
  RandomChangeLine();

  const GameData::MusicInfo* record = DataManager::MusicInfo().GetMusicInfo(musicIndex);
  // The first song stays the tutorial until its record holds the full number of stars; without a
  // record it is the tutorial too. The answer is fixed for the whole run, even if the last star is
  // won during it.
  _isTutorial = musicIndex == kTutorialSong && !(record && record->GetStar >= PlayInfo::kMaxPoints);
  // The test for BonusTiles also guarantees that there is at least one bonus row, which
  // CheckBonusSkillList needs when it calls back().
  _isValidBonusTime = !_isTutorial && (!record || record->IsBonus) && _playMusicInfo->BonusTiles > 0;
  if (_isValidBonusTime) _bonusTimeSkillData = PlanBonusRows(_playMusicInfo->BonusTiles);
  if (!_playMusicInfo->BonusBoxList.empty()) {
    _bonusBoxCreateMaxCount = KeyValueInfoUtility::GetValue("BONUSBOX_MAX_COUNT");
  }
}

void ZirizeGameMode::LoadSamples() {
  SoundManager& sounds = SoundManager::Instance();
  sounds.SetInstrumentType(_playMusicInfo->instrumentType);
  // OnDestroy walks the same list to unload, so the chart has to stay as it is until then.
  for (const FXSound sample : _jsonSkillData.GetUseSoundList()) {
    sounds.LoadLowLatencyAudio(sample, sounds.GetAudioClip(sample));
  }
}

// Whatever the run will need is made here, so that play itself allocates nothing.
void ZirizeGameMode::CreateObject() {
  CreateNotePool(_startNotePool, _startNoteTemplate, _startNoteCreateCount);
  CreateNotePool(_tapNotePool, _tapNoteTemplate, _tapNoteCreateCount);
  CreateNotePool(_longNotePool, _longNoteTemplate, _longNoteCreateCount);
  CreateNotePool(_missNotePool, _missNoteTemplate, _missNoteCreateCount);
  CreateNotePool(_bonusBoxNotePool, _bonusBoxNoteTemplate, _bonusBoxNoteCreateCount);
  _bonusBoxIcons->CreatePool(_bonusBoxNoteCreateCount);
  // Without bonus time no bonus tile is ever spawned, so its pools are left unmade. With it, they
  // have one tile and one icon for each tile planned.
  if (_isValidBonusTime) {
    CreateNotePool(_bonusNotePool, _bonusNoteTemplate, _playMusicInfo->BonusTiles);
    _bonusPointIcons->CreatePool(_playMusicInfo->BonusTiles);
  }
  _useNoteList.reserve(kUsualNotesInPlay);
  // PlanBonusBoxes empties this list with clear(), which keeps the capacity for later passes.
  _bonusBoxSkillData.reserve(kMaxBoxesPerPass);
  // A negative limit would turn into a huge unsigned size and make reserve throw. The limit is
  // enough room, since a box is counted against it before it can spawn and be collected.
  _getBonusBoxList.reserve(std::max(_bonusBoxCreateMaxCount, 0));
}

void ZirizeGameMode::CreateNotePool(NotePool& pool, const Template& build, int count) {
  pool.OnTakeWrapper = [](NotePool::Wrapper& wrapper) { wrapper.Value()->SetNoteWrapper(&wrapper); };
  // The lambda wires up each note as it is made, including those made when the pool grows by
  // _extendCreateCount.
  FillNodePool<ZirizeNoteBase>(pool, *_useNoteParent, build, count, _extendCreateCount, [this](auto& note) {
    note._judgeMentCallback = {this, &ZirizeGameMode::CheckJudgeMent};
    note._judgeMentDefaultCallback = {this, &ZirizeGameMode::DefaultJudgeMent};
    // A pool may grow in the middle of a run.
    note.SetGameState(MusicState());
    _gameStateChangeCallback.Add(&note, &ZirizeNoteBase::SetGameState);
  });
}

void ZirizeGameMode::OnDestroy() {
  RemovePlayDataBaseCallback();
  StopBonusMusic();
  // Without a song no samples were loaded, so there is nothing more to let go of.
  if (!_playMusicInfo) return;
  SoundManager& sounds = SoundManager::Instance();
  sounds.InitPlayFlag();
  sounds.UnloadLowLatencyAudio();
  for (const FXSound sample : _jsonSkillData.GetUseSoundList()) sounds.UnLoadFxSound(sample);
}

}  // namespace Melvo::Mode::Zirize
