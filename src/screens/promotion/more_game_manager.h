#pragma once

#include "screens/promotion/more_game_data.h"

namespace Melvo {

// The client of the publisher's cross-promotion service. It logs in, and fetches the list and its thumbnails.
class MoreGameManager {
 public:
  // Both are empty in the game. A request without an address is not made, and has no outcome.
  std::string loginAddress;
  std::string listAddress;

  static MoreGameManager& Instance() { return Service<MoreGameManager>(); }
  // The service's base address for the current game server.
  static std::string MainUrl();
  // False after a time-out, which leaves the item as it was. Any other failure leaves it without a picture.
  static TaskOf<bool> FetchThumbnail(MoreGameItem item);

  const std::vector<MoreGameItem>& ItemList() const { return _itemList; }
  bool IsValid() const { return _IsLoggedIn && _IsMoreGameRequest && _IsTextureDownload; }

  // `onTimeout` hears of failed requests too. An answer without a list calls neither.
  void Load(Action onSuccess, Action onTimeout);
  void Clear() { _itemList.clear(); }

 private:
  Task Request(Action onSuccess, Action onTimeout);
  void TakeList(std::string_view response);
  Task FetchThumbnails(Action onTimeout);

  std::vector<MoreGameItem> _itemList;
  bool _IsLoggedIn = false;
  bool _IsMoreGameRequest = false;
  bool _IsTextureDownload = false;
};

}  // namespace Melvo
