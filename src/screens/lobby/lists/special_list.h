#pragma once

#include "app/singleton.h"
#include "engine/ui/controls/button.h"
#include "screens/common/songs/song_card.h"
#include "screens/lobby/rows/row_actions.h"
#include "ui/table/table_view_controller.h"

namespace Melvo {

struct MusicSpecialScrollItemInfo {
  const MusicInfoCSVData* musicInfo = nullptr;
  bool isPrevPlay = false;  // its preview is playing
};

// The songs that are bought with gold or rubies, each with a preview.
class MusicSpecialScrollController : public TableViewController<MusicSpecialScrollItemInfo> {
 public:
  float _baseHeight = 145;

  static MusicSpecialScrollController* Instance() { return InstanceSlot<MusicSpecialScrollController>(); }

  void LoadData(float verticalPosition);
  // Replaces the preview that is playing.
  void PlayPrevMusic(int dataIndex, int musicIndex);
  void RefreshContents() { RefreshContentList(); }

 private:
  static constexpr int kNoRow = -1;

  void Awake() override { InstanceSlot<MusicSpecialScrollController>() = this; }
  void OnDisable() override;
  float CellHeightAtIndex(int /*index*/) override { return _baseHeight; }

  void MarkPreview(int dataIndex);
  Task CheckPrevMusic();

  TaskHandle _checkPrevMusic;
};

class MusicSpecialScrollItem : public TableViewCell<MusicSpecialScrollItemInfo> {
 public:
  Link<SongCard> _card;
  Link<Node> _lockGroup;
  Link<Node> _unlockGroup;

  Link<Button> _buyBtn;
  Link<Image> _buyBtnImage;
  Link<Image> _unlockTypeImage;
  Link<Text> _unlockCountText;
  SpritePtr _goldSprite;
  SpritePtr _rubySprite;
  Color _buyActiveColor = kWhite;
  Color _buyInactiveBtnColor = Color::Hex(0x929292);
  Color _buyInactiveIconColor = Color::Hex(0xD2D278);
  Color _buyInactiveTextColor = Color::Hex(0xFF5024);

  Link<Button> _previewButton;
  Link<Node> _previewIconObject;
  Link<Node> _equalizerObject;

  // Highlight plays, which the list does not offer: every redraw hides these.
  Link<Node> _activeAdBtnObject;
  Link<Node> _highlightRemaindTimeGroup;
  Link<Text> _highlightRemaindTimeText;

  void UpdateContent(const MusicSpecialScrollItemInfo& item) override;
  void RefreshContent() override;
  // `index` is the row whose preview is playing.
  void SelectContent(int index) override;
  // Counts down to the refill of the song's highlight plays.
  void StartRemaindTime();

  void OnClickPlay();
  void OnClickUnlock();
  void OnClickPreviewMusicPlay();
  void OnClickLikeOn();
  void OnClickLikeOff();
  void OnClickBookMark();
  void OnClickAdVideoPlay();
  void ListHandlers(Handlers& handlers) override;

 private:
  void UpdateUI();
  void ShowPrice();
  void UpdatePlayMusic(bool isPrevPlay);
  void PlayHighlight(int musicIndex);
  Task CountDownRemaindTime(int musicIndex);

  const MusicInfoCSVData* _song = nullptr;
  TaskHandle _countdown;
};

MusicSpecialScrollController& BuildSpecialList(Node& parent);

}  // namespace Melvo
