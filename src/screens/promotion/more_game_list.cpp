/*
 * Shows the fetched applications as rows and handles the taps on them. Load copies the manager's
 * list into the table, and UpdateContent hands a row its item, from which RefreshContent fills the
 * texts, buttons and picture. Items are shared, so a thumbnail fetched for one row is there when
 * another shows the same item.
 */
#include "screens/promotion/more_game_list.h"

#include "content/bundles/asset_bundle_utility.h"
#include "engine/net/url.h"
#include "screens/promotion/more_game_manager.h"
#include "screens/promotion/more_game_ui.h"

namespace Melvo {
namespace {

constexpr bool kOnAndroid = AssetBundles::AssetBundleUtility::GetPlatformName() == "Android";

}  // namespace

void MoreGameScrollController::Load() {
  _tableData = MoreGameManager::Instance().ItemList();
  UpdateContents();
}

void MoreGameScrollItem::UpdateContent(const MoreGameItem& content) {
  _content = content;
  RefreshContent();
}

void MoreGameScrollItem::RefreshContent() {
  if (!_content) return;
  labelTitle->SetText(_content->material_name);
  linkUrl = kOnAndroid ? _content->link_url_aos : _content->link_url_ios;
  btnPlay->GetNode().SetActive(_content->IsVideo());
  labelGobtn->SetText(_content->link_text);
  btnGo->interactable = !linkUrl.empty();

  // A download begun for the row's former item would otherwise end by showing that item's picture
  // here.
  corTextureDownload.Stop();
  // At once, so that a recycled row never shows its last application's picture.
  ShowThumbnail(_content->rawImage);
  if (!_content->rawImage) corTextureDownload = StartTask(LoadThumbnail(_content));
}

void MoreGameScrollItem::ShowThumbnail(TexturePtr texture) {
  // Asked before the move below, which leaves texture empty.
  rawImage->SetEnabled(texture != nullptr);
  rawImage->texture = std::move(texture);
}

Task MoreGameScrollItem::LoadThumbnail(MoreGameItem item) {
  TaskOf<bool> fetch = MoreGameManager::FetchThumbnail(item);
  co_await fetch;
  // The result of the fetch is not needed: without a picture rawImage is null, which keeps the
  // image off.
  ShowThumbnail(item->rawImage);
}

// Both addresses come from the server, and must not name a program or a file of this machine.
void MoreGameScrollItem::OnClickGoBtn() {
  if (IsWebOrMarketUrl(linkUrl)) application::OpenUrl(linkUrl);
}

void MoreGameScrollItem::OnClickPlayBtn() {
  MoreGameUI* popup = MoreGameUI::Instance();
  if (popup && IsWebUrl(_content->material_link)) popup->MediaStart(_content->material_link, _content);
}

void MoreGameScrollItem::ListHandlers(Handlers& handlers) {
  handlers.Add("OnClickGoBtn", &MoreGameScrollItem::OnClickGoBtn);
  handlers.Add("OnClickPlayBtn", &MoreGameScrollItem::OnClickPlayBtn);
}

}  // namespace Melvo
