/*
 * Lays the stage songs out group by group and draws their rows. LoadData flattens the groups into
 * one table, in which a row already carries its type and its place in the group's frame. A cell
 * keeps a copy of its row, so it can redraw itself later. A secret song works out whether it is
 * locked, waiting or open each time it is drawn, but a normal song gets its lock at loading, so a
 * new level reaches it through LoadData.
 */
#include "screens/lobby/lists/stage_list.h"

#include "data/rules/language_utility.h"
#include "data/rules/music_group_info_utility.h"
#include "data/rules/music_info_utility.h"
#include "data/state/data_manager.h"
#include "screens/common/counters/my_level.h"

namespace Melvo {
namespace {

using Position = MusicScrollItemInfo::GroupPositionType;

// At level 5, group 5 is within reach and group 6 is not.
bool HasLevelFor(int groupIndex) { return DataManager::PlayerInfo().Level >= groupIndex; }

// A secret song keeps its type at any level, because ShowSecret draws its lock within the secret
// card. Types other than these two ignore the level.
MusicListType TypeOf(const MusicInfoCSVData& song, int groupIndex) {
  switch (song.OptionType) {
    case MusicOptionType::Stage_Secret: return MusicListType::Secreat;
    case MusicOptionType::Stage_Normal:
      return HasLevelFor(groupIndex) ? MusicListType::Normal : MusicListType::Lock;
    default: return MusicListType::Normal;
  }
}

std::string RequiredLevelText(int groupIndex) {
  return LanguageUtility::GetDescriptionFormat("MUSICLIST_REQLV", groupIndex);
}

// Only stars and crowns have a description; any other unlock type gives an empty text.
std::string SecretDescription(int groupIndex, const MusicInfoCSVData& song) {
  if (song.UnlockType != MusicUnlockType::Star && song.UnlockType != MusicUnlockType::Crown) return {};
  return LanguageUtility::GetDescriptionFormat(
      song.UnlockType == MusicUnlockType::Star ? "SECREATMUSIC_DESC_1" : "SECREATMUSIC_DESC_2", groupIndex,
      song.UnlockCount);
}

}  // namespace

void MusicListScrollController::LoadData(float verticalPosition) {
  CachedScrollRect().SetVerticalNormalizedPosition(verticalPosition);
  _tableData.clear();
  for (const auto& group : MusicGroupInfoUtility::MusicGroupInfoTableData()) AddGroup(group.Index);
  UpdateContents();
}

void MusicListScrollController::AddGroup(int groupIndex) {
  const auto* group = MusicGroupInfoUtility::GetMusicGroupInfoData(groupIndex);
  // A group that is absent or switched off adds nothing, not even its line.
  if (!group || !group->Use) return;

  const int count = static_cast<int>(group->MusicIndex.size());
  for (int i = 0; i < count; ++i) {
    const auto* song = MusicInfoUtility::GetMusicInfoData(group->MusicIndex[i]);
    if (!song || !song->Use) continue;
    // The test for the first place comes before the one for the last, so the only song of a group
    // is Top. Three songs in use give Top, Center and Bottom.
    const Position position = i == 0 ? Position::Top : i == count - 1 ? Position::Bottom : Position::Center;
    _tableData.push_back({groupIndex, song->Index, TypeOf(*song, groupIndex), position, count});
  }
  // Ends the group. Its type makes SetUI hide all three cards.
  _tableData.push_back({.GroupIndex = groupIndex, .Type = MusicListType::Line});
}

// An index outside the table has no height. Normal and locked songs share one.
float MusicListScrollController::CellHeightAtIndex(int index) {
  if (index < 0 || index >= std::ssize(_tableData)) return 0;
  switch (_tableData[index].Type) {
    case MusicListType::Secreat: return _baseSecreatMusicItemHeight;
    case MusicListType::Line: return _baseLineHeight;
    default: return _baseActiveMusicItemHeight;
  }
}

void MusicListScrollItem::UpdateContent(const MusicScrollItemInfo& currentData) {
  _currentData = currentData;
  SetUI(currentData);
}

void MusicListScrollItem::RefreshContent() {
  // Before the first UpdateContent there is no row to redraw.
  if (_currentData) SetUI(*_currentData);
}

void MusicListScrollItem::SetUI(const MusicScrollItemInfo& row) {
  ShowFrame(row);
  const auto* song = MusicInfoUtility::GetMusicInfoData(row.MusicIndex);
  // A row whose song is not found is drawn as a line, so the cases below that read `song` can rely
  // on it.
  const MusicListType type = song ? row.Type : MusicListType::Line;
  _normalCard->GetNode().SetActive(type == MusicListType::Normal);
  _secreatCard->GetNode().SetActive(type == MusicListType::Secreat);
  _lockCard->GetNode().SetActive(type == MusicListType::Lock);

  switch (type) {
    case MusicListType::Normal: return _normalCard->Show(*song);
    case MusicListType::Secreat: return ShowSecret(row.GroupIndex, *song);
    case MusicListType::Lock:
      _reqLvtxt->SetText(RequiredLevelText(row.GroupIndex));
      return _lockCard->Show(*song);
    case MusicListType::Line: return;
  }
}

// Exactly one of locked, open and waiting holds. The level is tested first, so below it the song
// shows as locked, however many points the group has.
void MusicListScrollItem::ShowSecret(int groupIndex, const MusicInfoCSVData& song) {
  const bool locked = !HasLevelFor(groupIndex);
  const bool open = !locked && MusicGroupInfoUtility::IsOpenGroupSecretMusic(groupIndex, song.Index);
  const bool waiting = !locked && !open;
  _reqLvtxt_secreat->GetNode().SetActive(locked);
  _gaugeGroup->SetActive(waiting);
  _playInfoGroup->SetActive(open);
  _playButtonGroup->SetActive(open);
  _secreatCard->_musicArtistText->GetNode().SetActive(open);

  _secreatCard->Show(song);
  _secreatCard->ShowBox(locked ? "lock" : open ? "open" : "waiting");
  // Comes after Show, so that filling the card cannot put the song's own title over the general
  // one.
  if (!open) _secreatCard->_musicTitleText->SetText(LanguageUtility::GetDescription("SECREATMUSIC_TITLE"));
  if (locked) _reqLvtxt_secreat->SetText(RequiredLevelText(groupIndex));
  if (waiting) ShowSecretProgress(groupIndex, song);
}

// Counts the group's points of the kind that the song asks for. With 12 earned and 30 needed the
// text is 12/30, and the gauge gets the same two numbers.
void MusicListScrollItem::ShowSecretProgress(int groupIndex, const MusicInfoCSVData& song) {
  const std::int64_t earned = MusicGroupInfoUtility::GetGroupPoints(groupIndex, song.UnlockType);
  _secreatDesctxt->SetText(SecretDescription(groupIndex, song));
  _reqOpenBoxtxt->SetText(fmt::format("{0}/{1}", earned, song.UnlockCount));
  MyLevel::GaugeUpdate(_reqOpenBoxGaugeImg, static_cast<int>(earned), song.UnlockCount);
}

void MusicListScrollItem::ShowFrame(const MusicScrollItemInfo& row) {
  const bool top = row.PositionType == Position::Top;
  _lvTitleGroupObject->SetActive(top);
  if (top) _groupLVtxt->SetText(std::to_string(row.GroupIndex));
  // A top row has one of two backgrounds: the first for a group of one song, the other from two
  // songs on. Other rows show neither.
  _lvTitleOneBgObject->SetActive(top && row.GroupCount < 2);
  _lvTitleOtherBgObject->SetActive(top && row.GroupCount >= 2);
  _lvCenterGroupObject->SetActive(row.PositionType == Position::Center);
  _lvBottomGroupObject->SetActive(row.PositionType == Position::Bottom);
}

void MusicListScrollItem::OnClickPlay() {
  if (_currentData)
    PlayFromList(*MusicListScrollController::Instance(), _currentData->MusicIndex, "MusicList_Stage");
}

void MusicListScrollItem::OnClickBookMark() {
  if (!_currentData) return;
  ToggleLike(_currentData->Type == MusicListType::Secreat ? *_secreatCard : *_normalCard,
             _currentData->MusicIndex);
}

void MusicListScrollItem::OnClickPlayAD() {
  if (!_currentData || _currentData->Type != MusicListType::Secreat) return;
  // The callback redraws from the copy that the cell holds by then, so a cell that has moved on to
  // another row still draws the right one.
  WatchSecretBoxAdvertisement(_currentData->MusicIndex, {this, &MusicListScrollItem::RefreshContent});
}

void MusicListScrollItem::ListHandlers(Handlers& handlers) {
  handlers.Add("OnClickPlay", &MusicListScrollItem::OnClickPlay);
  handlers.Add("OnClickBookMark", &MusicListScrollItem::OnClickBookMark);
  handlers.Add("OnClickPlayAD", &MusicListScrollItem::OnClickPlayAD);
}

}  // namespace Melvo
