#pragma once

#include "engine/ui/image.h"
#include "screens/promotion/more_game_data.h"
#include "ui/table/table_view_controller.h"
#include "ui/text/common_text.h"
#include "ui/widgets/common_button.h"

namespace Melvo {

// The list of promoted applications.
class MoreGameScrollController : public TableViewController<MoreGameItem> {
 public:
  float _baseWidth = 100;
  float _baseHeight = 100;

  // Shows what the client has fetched.
  void Load();
  void Clear() { _tableData.clear(); }
  void Reposition() { UpdateContents(); }

 private:
  float CellHeightAtIndex(int) override { return _baseHeight; }
  float CellWidthAtIndex(int) override { return _baseWidth; }
};

// One row: a thumbnail, a title, the way to the store and, for a video, a play button.
class MoreGameScrollItem : public TableViewCell<MoreGameItem> {
 public:
  Link<UI::CommonButton> btnPlay;
  Link<UI::CommonButton> btnGo;
  Link<UI::CommonText> labelTitle;
  Link<UI::CommonText> labelGobtn;
  Link<RawImage> rawImage;

  void UpdateContent(const MoreGameItem& content) override;
  void RefreshContent() override;

  void OnClickGoBtn();
  void OnClickPlayBtn();

  void ListHandlers(Handlers& handlers) override;

 private:
  void ShowThumbnail(TexturePtr texture);
  Task LoadThumbnail(MoreGameItem item);

  MoreGameItem _content;
  std::string linkUrl;
  TaskHandle corTextureDownload;
};

}  // namespace Melvo
