// A window that changes its size while the game runs.

#include "engine/graphics/scene_drawing.h"
#include "support/journey_test.h"

namespace Melvo {
namespace {

class Resize : public testing_support::JourneyTest {
 protected:
  void OpenSong() {
    PrepareSave([](LocalGameData& save) {
      save._playerInfoData.IsFirstLogin = false;
      save._musicInfoData._musicInfos = {{.MusicIndex = 1, .GetStar = 3, .MaxScore = 3}};
    });
    LaunchToLobby();
    Steps("press BottomMenu.OnClickMenu 2\npress MusicListScrollItem.OnClickPlay 1");
    Arrive("Ingame");
  }

  // Where each thing that is drawn lies on the screen, in the order of drawing: its corners there.
  std::vector<std::string> Layout() const {
    const Vec2 screen(host.device.screenSize);
    std::vector<std::string> layout;
    for (const engine::DrawItem& item : engine::CollectDrawItems()) {
      const engine::Affine toScreen = item.state.view.ToScreen(screen) * item.state.toWorld;
      const Vec2 low = toScreen(item.state.rect.min);
      const Vec2 high = toScreen(item.state.rect.max);
      layout.push_back(fmt::format("{} {:.0f} {:.0f} {:.0f} {:.0f}", item.drawable->GetNode().name, low.x,
                                   low.y, high.x, high.y));
    }
    return layout;
  }
};

// The resize comes while the tiles fall.
TEST_F(Resize, AResizeInPlayLaysTheScreenOutAsAFreshStartAtThatSize) {
  for (const Int2 size : {Int2(1080, 2340), Int2(1280, 1280), Int2(600, 1280)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    host.device.screenSize = {720, 1280};
    OpenSong();
    Steps("press IngameMusicInfo.OnClickClearModeStart\nplay 6");
    host.device.screenSize = size;
    Steps("play 6\nwait 0.1");
    const std::vector<std::string> resized = Layout();

    OpenSong();
    Steps("press IngameMusicInfo.OnClickClearModeStart\nplay 6\nplay 6\nwait 0.1");
    EXPECT_EQ(resized, Layout());
  }
}

}  // namespace
}  // namespace Melvo
