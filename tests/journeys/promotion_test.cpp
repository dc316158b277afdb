// The cross-promotion popup and its client, against a server on this machine.
#include <nlohmann/json.hpp>

#include "developer_journey.h"
#include "engine/assets/files.h"
#include "engine/net/url.h"
#include "screens/promotion/more_game_manager.h"
#include "screens/promotion/more_game_ui.h"
#include "support/content_server.h"
#include "ui/dialogs/loading_block.h"

namespace Melvo {
namespace {

using namespace testing;
using namespace testing_support;
using Fault = ContentServer::Fault;

// Only notes what it is asked to do. It reports nothing by itself, so a test calls OnReady and
// OnFirstFrameReady when it wants the video to move on.
class DrivenPlayer : public VideoPlayer {
 public:
  void Load(const std::string& url) override { loaded = url; }
  void Play() override { playing = true; }
  void Stop() override { playing = false; }
  void SetVolume(float) override {}

  std::string loaded;
  bool playing = false;
};

class Promotion : public DeveloperJourney {
 protected:
  void SetUp() override {
    Serve("login", "{}");
    for (const char* name : {"a.png", "b.png"}) {
      ASSERT_FALSE(ReplaceFile(files.Path() / name, EncodePng(Bitmap(8, 8, {90, 140, 200, 255}))));
    }
    // The same link goes into both platform fields, so the outcome does not depend on which of
    // them the build reads. The video's address is wrapped in single quotes, which must be gone by
    // the time the player loads it.
    const auto item = [](std::string name, std::string thumbnail, std::string link, std::string type) {
      return nlohmann::json{{"material_name", name},
                            {"material_type", type},
                            {"material_link", "'https://video.example/a.mp4'"},
                            {"thumbnail_url", thumbnail},
                            {"link_text", "Get it"},
                            {"link_url_aos", link},
                            {"link_url_ios", link}};
    };
    // Each entry is a case of its own: a quoted picture address with a market link, file addresses
    // for both, an empty link, and a picture address that answers with the text {} instead of an
    // image.
    const nlohmann::json items{
        item("Drum Parade", "\"" + server.Url() + "a.png\"", "'market://details?id=drums'", "mov"),
        item("A local file, under a long title", FileUrl(files.Path() / "a.png"), "file:///bin/sh", "img"),
        item("No link", server.Url() + "b.png", "", "img"),
        item("No picture", server.Url() + "login", "https://store.example/", "img")};
    Serve("list", nlohmann::json{{"content_list", items}}.dump());

    LaunchToLobby();
    Client().loginAddress = server.Url() + "login";
    Client().listAddress = server.Url() + "list";
  }

  static MoreGameManager& Client() { return MoreGameManager::Instance(); }
  // Swaps the file that the server hands out, so a test can change an answer while the server
  // runs. A failed assertion here leaves only this helper, not the test that called it.
  void Serve(const char* name, std::string_view text) {
    ASSERT_FALSE(ReplaceFile(files.Path() / name, AsBytes(text)));
  }

  // Answers the seconds until the popup has closed by itself.
  double OpenUntilClosed() {
    const double start = Time().Now();
    MoreGameUI::CreatePopup()->Open({});
    driver->Until([] { return !MoreGameUI::Instance() && !LoadingBlockUtility::IsLoading(); });
    return Time().Now() - start;
  }

  TempFolder files;
  // Must stay below the folder, whose path it is built from; being declared later, it is also
  // destroyed first.
  ContentServer server{files.Path()};
};

TEST_F(Promotion, ListsTheApplicationsAndFollowsOnlyWebAndMarketAddresses) {
  OpenTool("More games");
  Steps("until text Drum Parade\nwait 0.5\nshot promotion.png");
  std::vector<bool> pictures;
  for (const MoreGameItem& item : Client().ItemList()) pictures.push_back(item->rawImage != nullptr);
  // The second picture has a file address and the fourth does not decode, so both stay null
  // without holding up the rest.
  EXPECT_THAT(pictures, ElementsAre(true, false, true, false));
  EXPECT_EQ(ReachableControls("MoreGameScrollItem.OnClickPlayBtn").size(), 1u);
  // Three of four, because the entry with the empty link offers no button.
  EXPECT_EQ(ReachableControls("MoreGameScrollItem.OnClickGoBtn").size(), 3u);

  // Buttons count from 1, so these are the market link and the file link; only the first may reach
  // the host.
  Steps("press MoreGameScrollItem.OnClickGoBtn 1\npress MoreGameScrollItem.OnClickGoBtn 2\nwait 0.3");
  EXPECT_THAT(host.openedUrls, ElementsAre("market://details?id=drums"));

  Steps(
      "press MoreGameScrollItem.OnClickPlayBtn\nuntil text VIDEO_NOT_SUPPORTED\npress "
      "MessageBox.ClickConfirmBtn");
  Steps("press MoreGameUI.OnClickClose\nwait 0.5");
  EXPECT_EQ(Scenes().ActiveRoot().GetInChildren<MoreGameUI>(), nullptr);

  // It stays logged in.
  server.TakeRequests();
  OpenTool("More games");
  Steps("until text Drum Parade");
  // A new login would have put "login" ahead of it.
  EXPECT_EQ(server.TakeRequests().at(0), "list");
}

TEST_F(Promotion, AVideoSilencesTheGameAndTakesTheFirstBackKey) {
  int closed = 0;
  MoreGameUI& popup = *MoreGameUI::CreatePopup();
  auto& player = popup.GetNode().Add<DrivenPlayer>();
  // Set before Open, so that the popup drives this player when the play button is pressed.
  popup.mediaPlayCtrl = player;
  popup.Open([&] { ++closed; });
  // Asking for a second popup while one is open must leave the first in place, with its own
  // callback.
  MoreGameUI::CreatePopup()->Open({});
  EXPECT_EQ(MoreGameUI::Instance(), &popup);

  Steps("press MoreGameScrollItem.OnClickPlayBtn\nwait 0.3");
  EXPECT_EQ(player.loaded, "https://video.example/a.mp4");
  EXPECT_TRUE(LoadingBlockUtility::IsLoading());
  player.OnReady();
  player.OnFirstFrameReady();
  Steps("wait 0.3\nshot promotion_video.png");
  EXPECT_TRUE(player.playing && popup._movieRenderer->IsEnabled());
  EXPECT_THAT(Hear("wait 0.1"), Each(0.0f));

  Steps("back");
  EXPECT_FALSE(player.playing);
  EXPECT_THAT(Hear("wait 0.5"), Contains(Gt(0.001f)));
  // The first back key stopped the video and was used up by that, so the close callback has not
  // run yet.
  EXPECT_EQ(closed, 0);
  Steps("back");
  EXPECT_EQ(closed, 1);
}

TEST_F(Promotion, AFailedRequestClosesItAtOnce) {
  server.SetFault("login", Fault::NotFound);
  EXPECT_LT(OpenUntilClosed(), 10);
  // No "list" follows, since the list is asked for only after a login that worked.
  EXPECT_THAT(server.TakeRequests(), ElementsAre("login"));
}

TEST_F(Promotion, AStalledListClosesItAfterTwentySeconds) {
  server.SetFault("list", Fault::Stall);
  EXPECT_THAT(OpenUntilClosed(), AllOf(Gt(19.9), Lt(29)));
}

TEST_F(Promotion, AStalledThumbnailClosesItAndLeavesTheRestUnfetched) {
  server.SetFault("a.png", Fault::Stall);
  Time().scale = 10;  // a thumbnail waits in game time
  EXPECT_THAT(OpenUntilClosed(), AllOf(Gt(19.9), Lt(150)));
  // The list names a.png before b.png, so giving up on the first means that b.png is never asked
  // for.
  EXPECT_THAT(server.TakeRequests(), ElementsAre("login", "list", "a.png"));
}

TEST_F(Promotion, NoAddressOrNoListHasNoOutcome) {
  int outcomes = 0;
  const auto load = [&] {
    // Success and failure raise the same counter, so a zero at the end rules out both.
    Client().Load([&] { ++outcomes; }, [&] { ++outcomes; });
    Steps("wait 5");
  };
  // Keeps the real address for the second half while the client is left with an empty one, which
  // must not cause even a login request.
  const std::string loginAddress = std::exchange(Client().loginAddress, "");
  load();
  EXPECT_THAT(server.TakeRequests(), IsEmpty());

  Client().loginAddress = loginAddress;
  // A well-formed answer without a content_list: both requests are made, yet neither callback
  // runs.
  Serve("list", R"({"result":{"rt":"ok"}})");
  load();
  EXPECT_THAT(server.TakeRequests(), ElementsAre("login", "list"));
  EXPECT_EQ(outcomes, 0);
}

}  // namespace
}  // namespace Melvo
