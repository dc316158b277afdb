/*
 * Loads the liked songs and draws their rows. The chosen order lives in GlobalValueUtility, so
 * OnClickSort stores the next one there before it calls LoadData, which reads it back. A row keeps
 * a pointer to its song and picks one of two cards from the song's type. An unlike that succeeds
 * reloads the list from the top, as the row has to go.
 */
#include "screens/lobby/lists/like_list.h"

#include "app/global_value_utility.h"
#include "data/rules/language_utility.h"
#include "data/rules/music_info_utility.h"

namespace Melvo {

void MusicLikeScrollController::LoadData(float verticalPosition) {
  CachedScrollRect().SetVerticalNormalizedPosition(verticalPosition);
  _selectSortType = GlobalValueUtility::Instance().LobbyMusicLikeTabSortType;
  UpdateSortUI();

  _tableData.clear();
  for (const int musicIndex : MusicInfoUtility::Sort(MusicInfoUtility::LikedSongs(), _selectSortType)) {
    // The sort may keep a song that has no row at its place.
    if (const auto* song = MusicInfoUtility::GetMusicInfoData(musicIndex)) _tableData.push_back({song});
  }
  _emptyNote->SetActive(_tableData.empty());
  UpdateContents();
}

void MusicLikeScrollController::UpdateSortUI() {
  using enum MusicSortType;
  // A value outside the known orders leaves the label and the arrow as they are.
  if (_selectSortType < StageNumberAsc || _selectSortType >= Max) return;
  const bool byStage = _selectSortType == StageNumberAsc || _selectSortType == StageNumberDesc;
  const bool ascending = _selectSortType == StageNumberAsc || _selectSortType == PointAsc;
  _sortText->SetText(LanguageUtility::GetDescription(byStage ? "MUSIC_SORT_STAGE_NUM" : "MUSIC_SORT_POINT"));
  _sortArrowIcon->transform.rotation.z = ascending ? 90 : -90;
}

// LoadData keeps null songs out of the table, so the pointer needs no check here. The special test
// comes first and outweighs the option type.
float MusicLikeScrollController::CellHeightAtIndex(int index) {
  const MusicInfoCSVData& song = *_tableData[index].musicInfo;
  if (IsSpecialSong(song)) return _specialHeight;
  return song.OptionType == MusicOptionType::Stage_Secret ? _secretHeight : _normalHeight;
}

void MusicLikeScrollController::OnClickSort() {
  // The remainder leads from the last order back to value 0: with a Max of 4, order 3 gives 4 % 4
  // = 0.
  const int next = (static_cast<int>(_selectSortType) + 1) % static_cast<int>(MusicSortType::Max);
  GlobalValueUtility::Instance().LobbyMusicLikeTabSortType = MusicSortType{next};
  LoadData(kListTop);
}

void MusicLikeScrollController::ListHandlers(Handlers& handlers) {
  handlers.Add("OnClickSort", &MusicLikeScrollController::OnClickSort);
}

void MusicLikeScrollItem::UpdateContent(const MusicLikeScrollItemInfo& item) {
  if (!item.musicInfo) return;
  _song = item.musicInfo;
  UpdateUI();
}

// Needs _song to be set. IsSecret decides both which group shows and which card Body fills, so the
// two agree.
void MusicLikeScrollItem::UpdateUI() {
  _normalGroup->GetNode().SetActive(!IsSecret());
  _secretGroup->GetNode().SetActive(IsSecret());
  Body().Show(*_song);
  Body().ShowBox("open");
}

void MusicLikeScrollItem::OnClickPlay() {
  if (_song) PlayFromList(*MusicLikeScrollController::Instance(), _song->Index, "MusicList_Like");
}

void MusicLikeScrollItem::OnClickLikeOff() {
  if (_song && SetLike(Body(), _song->Index, false))
    MusicLikeScrollController::Instance()->LoadData(kListTop);
}

void MusicLikeScrollItem::OnClickAdVideo() {
  // IsSecret is false without a song, so it also guards the dereference.
  if (IsSecret()) WatchSecretBoxAdvertisement(_song->Index, {this, &MusicLikeScrollItem::UpdateUI});
}

void MusicLikeScrollItem::ListHandlers(Handlers& handlers) {
  handlers.Add("OnClickPlay", &MusicLikeScrollItem::OnClickPlay);
  handlers.Add("OnClickLikeOff", &MusicLikeScrollItem::OnClickLikeOff);
  handlers.Add("OnClickAdVideo", &MusicLikeScrollItem::OnClickAdVideo);
}

}  // namespace Melvo
