/*
 * Logs in to the service, fetches the list of applications and then their thumbnails, one after
 * the other. Load starts Request, which awaits WebRequest for the login and the list, lets
 * TakeList turn the answer into shared items and has FetchThumbnails fill in the pictures. Three
 * flags record how far this came, and onSuccess runs only when all of them are set.
 */
#include "screens/promotion/more_game_manager.h"

#include "app/common_utility.h"
#include "app/settings.h"
#include "engine/net/fetch.h"
#include "engine/net/url.h"
#include "services/packet/network_utility.h"

namespace Melvo {
namespace {

constexpr float _requestTimeoutLimit = 20;

// False when the time limit comes first, by the clock whose frame time is `delta`.
TaskOf<bool> EndsInTime(const Fetch* fetch, float (Clock::*delta)() const) {
  // A finished fetch counts as in time before the clock is looked at. With frames of 0.5 the 40th
  // pass reaches the limit of 20 and gives up.
  for (float waited = 0; !fetch->IsDone();) {
    waited += (Time().*delta)();
    if (waited >= _requestTimeoutLimit) co_return false;
    co_await NextFrame();
  }
  co_return true;
}

TaskOf<std::optional<std::string>> WebRequest(std::string address, Action onTimeout) {
  if (address.empty()) co_return std::nullopt;
  const Fetch fetch(address);
  TaskOf<bool> wait = EndsInTime(&fetch, &Clock::UnscaledDelta);
  const bool ended = co_await wait;
  if (ended && fetch.Error().empty()) co_return std::string(fetch.Text());
  onTimeout();
  co_return std::nullopt;
}

TexturePtr PictureIn(const Fetch& fetch) {
  if (!fetch.Error().empty()) return nullptr;
  try {
    return Texture::FromPng(fetch.Body());
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

}  // namespace

std::string MoreGameManager::MainUrl() {
  const GameServerType server = NetworkUtility::GameServerType();
  // Two servers use the live host, and the rest the QA host.
  const bool live = server == GameServerType::Local_TQ || server == GameServerType::Quorv_LIVE;
  return fmt::format("http://{}/:more_Web/",
                     Settings::Instance().Text(live ? "moreGames.liveHost" : "moreGames.qaHost"));
}

TaskOf<bool> MoreGameManager::FetchThumbnail(MoreGameItem item) {
  // The address comes from the server, and must not name a file of this machine.
  if (!IsWebUrl(item->thumbnail_url)) co_return true;
  const Fetch fetch(item->thumbnail_url);
  TaskOf<bool> wait = EndsInTime(&fetch, &Clock::Delta);
  const bool ended = co_await wait;
  // A refused or unreadable picture gives null but still counts as in time, so the other
  // thumbnails are fetched all the same.
  if (ended) item->rawImage = PictureIn(fetch);
  co_return ended;
}

void MoreGameManager::Load(Action onSuccess, Action onTimeout) {
  CommonUtility::StartTask(Request(std::move(onSuccess), std::move(onTimeout)));
}

Task MoreGameManager::Request(Action onSuccess, Action onTimeout) {
  if (!_IsLoggedIn) {
    // Copied, not moved, as the list and the thumbnails need the callback too.
    auto login = WebRequest(loginAddress, onTimeout);
    const std::optional<std::string> response = co_await login;
    _IsLoggedIn = response.has_value();
  }
  if (_IsLoggedIn) {
    _IsMoreGameRequest = false;
    auto list = WebRequest(listAddress, onTimeout);
    const std::optional<std::string> response = co_await list;
    if (response) TakeList(*response);
  }
  Task thumbnails = FetchThumbnails(onTimeout);
  co_await thumbnails;
  if (IsValid()) onSuccess();
}

void MoreGameManager::TakeList(std::string_view response) {
  // Comes first, so that an unreadable answer leaves an empty list and not the former one.
  Clear();
  std::optional<MoreGameData> data = FromJson<MoreGameData>(response);
  if (!data || !data->content_list) return;
  for (MoreGameContent& content : *data->content_list) {
    // The size before the item is added: 0 for the first, 1 for the second.
    content.index = static_cast<int>(_itemList.size());
    for (std::string* address :
         {&content.thumbnail_url, &content.material_link, &content.link_url_aos, &content.link_url_ios}) {
      std::erase_if(*address, [](char c) { return c == '"' || c == '\''; });
    }
    _itemList.push_back(std::make_shared<MoreGameContent>(std::move(content)));
  }
  _IsMoreGameRequest = true;
}

// By index, as the list may be cleared during a wait.
Task MoreGameManager::FetchThumbnails(Action onTimeout) {
  for (std::size_t i = 0; i < _itemList.size(); ++i) {
    TaskOf<bool> thumbnail = FetchThumbnail(_itemList[i]);
    const bool inTime = co_await thumbnail;
    if (!inTime) {
      // Keeps IsValid false, so that Request does not report success after the time-out.
      _IsTextureDownload = false;
      co_return onTimeout();
    }
  }
  if (!_itemList.empty()) _IsTextureDownload = true;
}

}  // namespace Melvo
