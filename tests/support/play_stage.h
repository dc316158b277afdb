#pragma once

#include <string>
#include <vector>

#include "play/run/zirize_game_mode.h"

// The field with no screen around it, for tests and benchmarks.
namespace testing_support {

// Stands in for every screen of a run, and keeps what it is told.
class StageScreens : public engine::Component,
                     public Melvo::IPlayScoreUI,
                     public Melvo::INoteScoreUI,
                     public Melvo::IIngameBgUI,
                     public Melvo::IIngameMusicInfo,
                     public Melvo::IIngameContinueUI,
                     public Melvo::IIngameResultUI {
 public:
  StageScreens();

  int score = 0;
  int bonusPoints = 0;
  int boxes = 0;
  int backgroundSteps = 0;
  int lastPopUp = 0;
  // The announcements in order: S for a star, C for a crown, B for bonus time and P for a phase change.
  std::string announced;
  std::optional<Melvo::ContinueOffer> offer;
  std::optional<Melvo::RunResult> result;

 private:
  void Init() override {}
  void SetGameMode(Melvo::GameModeType) override {}
  void PointAppearAction() override {}
  void SetScore(int value, bool) override { score = value; }
  void SetPoint(PointType type, int, bool) override { announced += type == PointType::Star ? 'S' : 'C'; }
  void AddBonusPoint(int count, bool) override { bonusPoints += count; }
  void AddBonusBox(int count, bool) override { boxes += count; }
  void StartEncoreBonusAction() override { announced += 'B'; }
  void StartChangePhaseAction() override { announced += 'P'; }
  void StopEncoreAction() override {}
  void SetGamePlay(bool) override {}
  void SetNoteScore(int points, engine::Node&) override { lastPopUp = points; }
  void LoadThemaBg(int) override {}
  void SetStep(int, bool) override {}
  void NextStep(bool) override { ++backgroundSteps; }
  void SetMusicInfo(int) override {}
  void Appear() override {}
  void Open(const Melvo::ContinueOffer& opened) override { offer = opened; }
  void Open(Melvo::GameModeType, int, const Melvo::RunResult& opened) override { result = opened; }
};

// Needs a runtime, whose resources lie beside the packed content. It starts what play relies on: the camera,
// the sound with its track test, the packed tables and a new player.
class PlayStage {
 public:
  PlayStage();

  // Makes this the chart of the song, and the only chart there is.
  void InstallChart(int musicIndex, const Melvo::ZirizeJsonData& chart);
  void InstallChartText(int musicIndex, std::string_view text);
  // Builds a new field, and begins to load the song; `loaded` is set a few frames later.
  void Load(int musicIndex);
  void Start() { mode->StartTask(mode->ZirizeGameStart()); }

  engine::Ref<engine::Node> root;
  engine::Ref<Melvo::Mode::Zirize::ZirizeGameMode> mode;
  engine::Ref<StageScreens> screens;
  std::optional<bool> loaded;
};

// A chart from a drawing of its rows, the first of them at `firstTick`. A digit is a tap tile on that lane,
// and each '-' after it makes it a hold tile one row longer. '.' is a rest, '|' an event at the next row, and
// '+' puts the next tile into the same row. Every row of a tile has one sample, pitched by its lane.
Melvo::ZirizeJsonData DrawnChart(std::string_view rows, int firstTick = 240);

}  // namespace testing_support
