/*
 * Runs the list of special songs: their prices, previews and highlight plays. The controller owns
 * the one preview of the list; a row's click goes to it, and the outcome returns to the rows
 * through SelectContent and the isPrevPlay flags. Redrawing a row ends its countdown and hides the
 * highlight pieces, so anything that shows them has to come after. Purchases go through
 * PlayDataManager, and the rows then read their new state from DataManager.
 */
#include "screens/lobby/lists/special_list.h"

#include <algorithm>

#include "app/waits.h"
#include "audio/sound_manager.h"
#include "data/bus/play_data_manager.h"
#include "data/rules/music_info_utility.h"
#include "data/state/data_manager.h"
#include "play/zirize_game_mode_utililty.h"
#include "screens/common/start_song.h"

namespace Melvo {
namespace {

using namespace Mode::Zirize;

constexpr float kPreviewPollTime = 0.2f;

// Looks at the shared BGM source, not at a player for previews alone. A missing source or clip
// counts as silence, which ends the watch.
bool IsPreviewPlaying() {
  const AudioSource* source = SoundManager::Instance().GlobalBGM();
  return source && source->Clip() && source->IsPlaying();
}

}  // namespace

void MusicSpecialScrollController::LoadData(float verticalPosition) {
  CachedScrollRect().SetVerticalNormalizedPosition(verticalPosition);
  auto songs = MusicInfoUtility::SpecialMusicList();
  // Being stable, the sort leaves songs with an equal StageNum in the order in which they came.
  std::ranges::stable_sort(songs, {}, &MusicInfoCSVData::StageNum);
  _tableData.clear();
  for (const MusicInfoCSVData* song : songs) _tableData.push_back({song});
  UpdateContents();
}

void MusicSpecialScrollController::PlayPrevMusic(int dataIndex, int musicIndex) {
  // The old watch would take the silence before the new preview for its end, and stop it.
  _checkPrevMusic.Stop();
  // The mark and the watch wait for this callback. A watch started at once could find nothing
  // playing yet and clear the mark at its first look.
  const auto started = [this, dataIndex](float /*length*/) {
    MarkPreview(dataIndex);
    _checkPrevMusic = StartTask(CheckPrevMusic());
  };
  ZirizeGameModeUtililty::PlayPrevMusic(musicIndex, false, {this, started});
}

// The flags serve rows that are filled later, and SelectContent those that are already there. With
// dataIndex 2, i runs 0, 1, 2 and marks the third row alone; kNoRow is -1, matches no row and so
// clears them all.
void MusicSpecialScrollController::MarkPreview(int dataIndex) {
  for (int i = 0; MusicSpecialScrollItemInfo & row : _tableData) row.isPrevPlay = i++ == dataIndex;
  SelectContent(dataIndex);
}

// Looks every 0.2 seconds, so a row may show its preview as playing for about that long after the
// sound has ended.
Task MusicSpecialScrollController::CheckPrevMusic() {
  while (IsPreviewPlaying()) co_await WaitSecond::Get(kPreviewPollTime);
  MarkPreview(kNoRow);
  ZirizeGameModeUtililty::StopPrevMusic();
}

// The watch ends along with the preview, so no task goes on polling for a list that is off.
void MusicSpecialScrollController::OnDisable() {
  ZirizeGameModeUtililty::StopPrevMusic();
  _checkPrevMusic.Stop();
}

void MusicSpecialScrollItem::UpdateContent(const MusicSpecialScrollItemInfo& item) {
  if (!item.musicInfo) return;
  _song = item.musicInfo;
  UpdateUI();
  UpdatePlayMusic(item.isPrevPlay);
}

// Leaves the preview button as it is, since buying a song does not end a preview.
void MusicSpecialScrollItem::RefreshContent() {
  if (_song) UpdateUI();
}

void MusicSpecialScrollItem::SelectContent(int index) { UpdatePlayMusic(index == _dataIndex); }

void MusicSpecialScrollItem::UpdateUI() {
  // The row may be getting another song, and the old song's countdown must not run on into it.
  _countdown.Stop();
  _activeAdBtnObject->SetActive(false);
  _highlightRemaindTimeGroup->SetActive(false);

  const bool unlocked = DataManager::SpecialMusicInfo().IsUnlock(_song->Index);
  _unlockGroup->SetActive(unlocked);
  _lockGroup->SetActive(!unlocked);
  _card->Show(*_song);
  if (!unlocked) ShowPrice();
}

// The price itself is enough: with a cost of 500, a player with 500 can buy and one with 499
// cannot. A song with any other unlock type is never affordable here, so its button stays
// disabled, and the icon stays as it was.
void MusicSpecialScrollItem::ShowPrice() {
  const auto& player = DataManager::PlayerInfo();
  bool affordable = false;
  if (_song->UnlockType == MusicUnlockType::Gold) {
    _unlockTypeImage->sprite = _goldSprite;
    affordable = player.Gold >= _song->UnlockCount;
  } else if (_song->UnlockType == MusicUnlockType::Ruby) {
    _unlockTypeImage->sprite = _rubySprite;
    affordable = player.Ruby >= _song->UnlockCount;
  }
  _unlockCountText->SetText(std::to_string(_song->UnlockCount));
  _buyBtn->interactable = affordable;
  _buyBtnImage->color = affordable ? _buyActiveColor : _buyInactiveBtnColor;
  _unlockTypeImage->color = affordable ? _buyActiveColor : _buyInactiveIconColor;
  _unlockCountText->color = affordable ? _buyActiveColor : _buyInactiveTextColor;
}

void MusicSpecialScrollItem::UpdatePlayMusic(bool isPrevPlay) {
  _previewButton->interactable = !isPrevPlay;
  _previewIconObject->SetActive(!isPrevPlay);
  _equalizerObject->SetActive(isPrevPlay);
}

// Ends an earlier countdown first, so that two tasks do not write to the same text.
void MusicSpecialScrollItem::StartRemaindTime() {
  _countdown.Stop();
  if (_song) _countdown = StartTask(CountDownRemaindTime(_song->Index));
}

// Without a record the time stays hidden. Otherwise the text is rewritten each second until a
// highlight play is valid again, and UpdateUI then hides it. With 3725 seconds left it reads
// 01:02:05; the hours do not wrap at a day, so 90000 seconds read 25:00:00.
Task MusicSpecialScrollItem::CountDownRemaindTime(int musicIndex) {
  auto* record = DataManager::SpecialMusicInfo().GetSpecialMusicInfo(musicIndex);
  if (!record) co_return;
  _highlightRemaindTimeGroup->SetActive(true);
  co_await NextFrame();
  while (!record->IsValidHighlightPlay()) {
    const std::chrono::hh_mm_ss left(record->NextHighlightPlayRemaindTime());
    _highlightRemaindTimeText->SetText(fmt::format("{:02}:{:02}:{:02}", left.hours().count(),
                                                   left.minutes().count(), left.seconds().count()));
    co_await WaitSecond::Get(1);
  }
  UpdateUI();
}

void MusicSpecialScrollItem::OnClickPlay() {
  if (_song) PlayFromList(*MusicSpecialScrollController::Instance(), _song->Index, "MusicList_Special");
}

void MusicSpecialScrollItem::OnClickUnlock() {
  if (!_song) return;
  PlayDataManager::Instance().Lobby().UnlockSpecialMusic(_song->Index);
  // Every row, as the others may have become too dear.
  MusicSpecialScrollController::Instance()->RefreshContents();
}

void MusicSpecialScrollItem::OnClickPreviewMusicPlay() {
  if (_song) MusicSpecialScrollController::Instance()->PlayPrevMusic(_dataIndex, _song->Index);
}

void MusicSpecialScrollItem::OnClickLikeOn() {
  if (_song) SetLike(*_card, _song->Index, true);
}

void MusicSpecialScrollItem::OnClickLikeOff() {
  if (_song) SetLike(*_card, _song->Index, false);
}

void MusicSpecialScrollItem::OnClickBookMark() {
  if (_song) ToggleLike(*_card, _song->Index);
}

void MusicSpecialScrollItem::OnClickAdVideoPlay() {
  // The index is copied into the callback, because the row may hold another song by the time the
  // advertisement is over.
  if (_song) WatchAdvertisement({this, [this, musicIndex = _song->Index] { PlayHighlight(musicIndex); }});
}

// Any result but Done stops here, before the row changes or the song starts. The list's place is
// noted before EnterSong takes over.
void MusicSpecialScrollItem::PlayHighlight(int musicIndex) {
  if (PlayDataManager::Instance().Lobby().HighlightAdPlay(musicIndex) != PlayDataResult::Done) return;
  UpdateUI();
  RememberListPlace(*MusicSpecialScrollController::Instance());
  EnterSong(musicIndex);
}

// The template binds its buttons by these names, so a change has to be made in both places.
void MusicSpecialScrollItem::ListHandlers(Handlers& handlers) {
  handlers.Add("OnClickPlay", &MusicSpecialScrollItem::OnClickPlay);
  handlers.Add("OnClickUnlock", &MusicSpecialScrollItem::OnClickUnlock);
  handlers.Add("OnClickPreviewMusicPlay", &MusicSpecialScrollItem::OnClickPreviewMusicPlay);
  handlers.Add("OnClickLikeOn", &MusicSpecialScrollItem::OnClickLikeOn);
  handlers.Add("OnClickLikeOff", &MusicSpecialScrollItem::OnClickLikeOff);
  handlers.Add("OnClickBookMark", &MusicSpecialScrollItem::OnClickBookMark);
  handlers.Add("OnClickAdVideoPlay", &MusicSpecialScrollItem::OnClickAdVideoPlay);
}

}  // namespace Melvo
