#pragma once

#include "app/enums.h"
#include "app/singleton.h"
#include "screens/common/songs/song_card.h"
#include "screens/lobby/rows/row_actions.h"
#include "ui/table/table_view_controller.h"

namespace Melvo {

struct MusicLikeScrollItemInfo {
  const MusicInfoCSVData* musicInfo = nullptr;
};

// The liked songs of every kind, in one of four orders.
class MusicLikeScrollController : public TableViewController<MusicLikeScrollItemInfo> {
 public:
  float _normalHeight = 145;
  float _secretHeight = 171;
  float _specialHeight = 165;
  Link<Text> _sortText;
  Link<Node> _sortArrowIcon;  // it points to the right until it is turned
  Link<Node> _emptyNote;

  static MusicLikeScrollController* Instance() { return InstanceSlot<MusicLikeScrollController>(); }

  void LoadData(float verticalPosition);

  // Goes on to the next order.
  void OnClickSort();
  void ListHandlers(Handlers& handlers) override;

 private:
  void Awake() override { InstanceSlot<MusicLikeScrollController>() = this; }
  float CellHeightAtIndex(int index) override;

  void UpdateSortUI();

  MusicSortType _selectSortType{};
};

class MusicLikeScrollItem : public TableViewCell<MusicLikeScrollItemInfo> {
 public:
  Link<SongCard> _normalGroup;  // special songs look the same
  Link<SongCard> _secretGroup;

  void UpdateContent(const MusicLikeScrollItemInfo& item) override;

  void OnClickPlay();
  void OnClickLikeOff();
  void OnClickAdVideo();
  void ListHandlers(Handlers& handlers) override;

 private:
  void UpdateUI();
  bool IsSecret() const { return _song && _song->OptionType == MusicOptionType::Stage_Secret; }
  SongCard& Body() const { return IsSecret() ? *_secretGroup : *_normalGroup; }

  const MusicInfoCSVData* _song = nullptr;
};

MusicLikeScrollController& BuildLikeList(Node& parent);

}  // namespace Melvo
