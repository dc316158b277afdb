#pragma once

#include <optional>

#include "app/singleton.h"
#include "screens/common/songs/song_card.h"
#include "screens/lobby/rows/row_actions.h"
#include "ui/table/table_view_controller.h"

namespace Melvo {

enum class MusicListType { Normal = 0, Secreat = 1, Lock = 2, Line = 3 };

// A row of the stage list: a song, or the line after a group.
struct MusicScrollItemInfo {
  enum class GroupPositionType { Top = 0, Center = 1, Bottom = 2 };

  int GroupIndex = 0;   // also the level that opens the group
  int MusicIndex = -1;  // -1 for a line
  MusicListType Type = MusicListType::Line;
  GroupPositionType PositionType = GroupPositionType::Center;
  int GroupCount = 1;  // of songs

  bool operator==(const MusicScrollItemInfo&) const = default;
};

// The stage songs, group by group.
class MusicListScrollController : public TableViewController<MusicScrollItemInfo> {
 public:
  float _baseActiveMusicItemHeight = 0;
  float _baseSecreatMusicItemHeight = 0;
  float _baseLineHeight = 0;

  static MusicListScrollController* Instance() { return InstanceSlot<MusicListScrollController>(); }

  void LoadData(float verticalPosition);
  const std::vector<MusicScrollItemInfo>& Rows() const { return _tableData; }

 private:
  void Awake() override { InstanceSlot<MusicListScrollController>() = this; }
  float CellHeightAtIndex(int index) override;

  void AddGroup(int groupIndex);
};

class MusicListScrollItem : public TableViewCell<MusicScrollItemInfo> {
 public:
  // The three bodies.
  Link<SongCard> _normalCard;
  Link<SongCard> _secreatCard;
  Link<SongCard> _lockCard;
  Link<Text> _reqLvtxt;

  // Of the secret body: below its level, while it waits for points, and once it is open.
  Link<Text> _reqLvtxt_secreat;
  Link<Node> _gaugeGroup;
  Link<Text> _secreatDesctxt;
  Link<Text> _reqOpenBoxtxt;
  Link<Image> _reqOpenBoxGaugeImg;
  Link<Node> _playInfoGroup;
  Link<Node> _playButtonGroup;

  // The pieces of the group's frame.
  Link<Node> _lvTitleGroupObject;
  Link<Text> _groupLVtxt;
  Link<Node> _lvTitleOneBgObject;
  Link<Node> _lvTitleOtherBgObject;
  Link<Node> _lvCenterGroupObject;
  Link<Node> _lvBottomGroupObject;

  void UpdateContent(const MusicScrollItemInfo& currentData) override;
  void RefreshContent() override;

  void OnClickPlay();
  void OnClickBookMark();
  void OnClickPlayAD();
  void ListHandlers(Handlers& handlers) override;

 private:
  void SetUI(const MusicScrollItemInfo& row);
  void ShowSecret(int groupIndex, const MusicInfoCSVData& song);
  void ShowSecretProgress(int groupIndex, const MusicInfoCSVData& song);
  void ShowFrame(const MusicScrollItemInfo& row);

  std::optional<MusicScrollItemInfo> _currentData;
};

MusicListScrollController& BuildStageList(Node& parent);

}  // namespace Melvo
