/*
 * Checks what a running scene does for the parts inside it: back key, reminders, connection
 * reports, canvas order, cameras and hit areas. The tests open popups, canvases or cameras on
 * fresh nodes, change the host device or press keys, then let frames or seconds pass before they
 * read the result. Popups and sorted canvases are ranked against those opened earlier, so the
 * order in which a test opens them is part of what it checks.
 */
#include "data/rules/language_utility.h"
#include "engine/ui/canvas.h"
#include "scenes/camera_manager.h"
#include "scenes/fade_in_out.h"
#include "scenes/ray_cast_filter.h"
#include "scenes/screen_setter.h"
#include "scenes/sorting_layer_controller.h"
#include "support/recording_facade.h"
#include "support/scene_test.h"
#include "ui/dialogs/loading_block.h"

namespace Melvo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

// Records each close request and stays open, because the override neither hides nor destroys
// anything. One popup can therefore be asked twice, and the recorded flag tells the back key
// (false) from AllClosePopUp (true).
struct StubbornPopUp : PopUp {
  void ClosePopUp(bool isUnconditional) override { requests.push_back(isUnconditional); }
  std::vector<bool> requests;
};

class SceneBaseTest : public testing_support::SceneTest {
 protected:
  StubbornPopUp& OpenPopUp() {
    auto& popup = NewNode().Add<StubbornPopUp>();
    popup.AddPopUpIInterface();
    return popup;
  }

  Canvas& OpenSorted(int order, bool fixed = false) {
    Node& node = NewNode();
    auto& canvas = node.Add<Canvas>();
    canvas.sortingOrder = order;
    auto& sorting = node.Add<SortingLayerController>();
    sorting._canvas = {canvas};
    sorting._fixLayerAndOrder = fixed;
    // The controller's fields are filled in after Add, so frames must pass before the canvas
    // carries its final order.
    Frames();
    return canvas;
  }
};

TEST_F(SceneBaseTest, TheBackKeyGoesToTheNewestPopupThatStillExists) {
  auto& oldest = OpenPopUp();
  auto& middle = OpenPopUp();
  OpenPopUp().GetNode().DestroyNow();
  // Registering again neither moves the popup to the top nor enters it twice: the back key still
  // goes to middle, and oldest receives a single request from AllClosePopUp.
  oldest.AddPopUpIInterface();
  PressBack();
  Scene().AllClosePopUp();
  EXPECT_THAT(middle.requests, ElementsAre(false, true));
  EXPECT_THAT(oldest.requests, ElementsAre(true));
}

TEST_F(SceneBaseTest, WithoutAPopupTheBackKeyAsksWhetherToQuit) {
  // Back is pressed once during the fade and once under a loading block. The one check below
  // covers both, since a question opened by either press would still be standing.
  FadeInOut::Instance()->FadeIn();
  PressBack();
  Run(1);
  LoadingBlockUtility::Loading(&NewNode(), {[] { return false; }});
  PressBack();
  LoadingBlockUtility::CloseLoading();
  EXPECT_TRUE(Box().IsEmpty());

  PressBack();
  EXPECT_EQ(ShownMessage(), LanguageUtility::GetDescription("GAME_QUIT"));
  // A second back press dismisses the question without quitting. The box needs time to close,
  // hence the second of running before it counts as empty.
  PressBack();
  Run(1);
  EXPECT_TRUE(Box().IsEmpty());
  EXPECT_FALSE(runtime->HasQuit());

  PressBack();
  Box().ClickConfirmBtn();
  Frames();
  EXPECT_TRUE(runtime->HasQuit());
}

TEST_F(SceneBaseTest, APopupThatOpensBeneathTheQuitQuestionLeavesItTheBackKey) {
  FadeInOut::Instance()->FadeIn();
  Run(1);
  PressBack();
  // The popup is newer than the question, yet the question takes the next back press. The popup is
  // asked on the press after that, once the box is empty.
  StubbornPopUp& popup = OpenPopUp();
  PressBack();
  Run(1);
  EXPECT_TRUE(Box().IsEmpty());
  EXPECT_TRUE(popup.requests.empty());
  PressBack();
  EXPECT_THAT(popup.requests, ElementsAre(false));
  EXPECT_FALSE(runtime->HasQuit());
}

TEST_F(SceneBaseTest, RemindersAreSetForTheNextTwoEveningsInLocalTime) {
  auto& facade = testing_support::RecordingFacade::Install();
  using testing::StartsWith;
  host.device.utcOffset = 9h;
  // With the offset of nine hours this is 20:59:30 local time. The first reminder is due at 21:00,
  // 30000 ms away, and the second a day later, at 30000 + 86400000 = 86430000 ms.
  host.device.wallTime = std::chrono::sys_days(2024y / 5 / 1) + 11h + 59min + 30s;
  runtime->SetInBackground(true);
  EXPECT_THAT(facade.TakeCalls(), ElementsAre("initialize(Activity)", StartsWith("registerAlarm(1, 30000L,"),
                                              StartsWith("registerAlarm(2, 86430000L,")));
  // At exactly 21:00 today's reminder no longer counts, so the first one moves a full day ahead
  // instead of being set with a delay of zero.
  host.device.wallTime += 30s;
  Scene().UpdatePush();
  EXPECT_THAT(facade.TakeCalls().at(0), StartsWith("registerAlarm(1, 86400000L,"));
}

TEST_F(SceneBaseTest, AttributionFollowsTheConnection) {
  Frames(2);
  // The first frames may report the initial state. Clearing the lines afterwards leaves just the
  // two changes made below.
  consoleLines.clear();
  for (const auto state : {Reachability::NotReachable, Reachability::ViaCarrier}) {
    host.device.reachability = state;
    Frames(2);
  }
  EXPECT_THAT(consoleLines, ElementsAre("Attribution: offline", "Attribution: online"));
}

TEST_F(SceneBaseTest, EachSortedPartLiesAboveThoseThatAreStillOpen) {
  EXPECT_EQ(OpenSorted(5).sortingOrder, 5);
  // A layer's maximum is its highest open order plus 100, here 5 + 100 = 105, and a new part adds
  // its own order to that: 105 + 5 = 110. Once the second is destroyed, the maximum falls back to
  // 105.
  Canvas& second = OpenSorted(5);
  EXPECT_EQ(second.sortingOrder, 110);
  EXPECT_EQ(second.sortingLayer, kForwardLayer);
  second.GetNode().DestroyNow();
  EXPECT_EQ(Scene().GetMaxSortingOrder(kForwardLayer), 105);

  // A fixed part keeps its order and layer. An order below zero does not raise the maximum, which
  // stays 0, while 40 gives 40 + 100 = 140.
  EXPECT_EQ(OpenSorted(-3, true).sortingOrder, -3);
  EXPECT_EQ(Scene().GetMaxSortingOrder(kDefaultLayer), 0);
  OpenSorted(40, true);
  EXPECT_EQ(Scene().GetMaxSortingOrder(kDefaultLayer), 140);
}

TEST_F(SceneBaseTest, ANarrowScreenShowsMoreHeightAndCanvasesFollowTheirCamera) {
  host.device.screenSize = {1080, 2340};
  auto& cameras = NewNode().Add<CameraManager>();
  cameras._defaultCamera = cameras.GetNode().AddChild().Add<Camera>();
  cameras._popUpCamera = cameras.GetNode().AddChild().Add<Camera>();
  const auto* canvas = NewNode()
                           .AddChild("Canvas",
                                     [](Node& node) {
                                       node.Add<Canvas>();
                                       node.Add<CanvasCamera>()._isChangeCamera = true;
                                     })
                           .Get<Canvas>();
  Frames();
  // The visible width is what stays constant: 7.8 * 1080 / 2340 is a half width of 3.6 units, and
  // a taller screen gets more height.
  EXPECT_FLOAT_EQ(cameras.DefaultUICamera()->orthographicSize, 7.8f);
  EXPECT_EQ(canvas->camera.Get(), cameras.DefaultUICamera());
  // No frame runs before the next check, so the canvas has to change its camera within this call.
  cameras.EnablePopUpCameraCallback(true);
  EXPECT_EQ(canvas->camera.Get(), cameras.PopUpUICamera());

  ScreenSetter::Instance().Init();
  EXPECT_LT(glm::distance(ScreenSetter::Instance().GridToWorld(15, 1), Vec3(3.15, 3.98, 0)), 1e-4);
}

TEST_F(SceneBaseTest, AHitFilterCountsItsBoxFromTheImagesCentre) {
  Node& node = NewNode();
  node.transform.size = {100, 100};
  node.transform.pivot = {0, 0};
  auto& filter = node.Add<RayCastFilter>();
  EXPECT_TRUE(filter.AcceptsHit({5, 5}));
  // With the pivot in the corner, the centre of the image is at (50, 50), and the box covers 40 to
  // 60 on both axes. A box counted from the pivot would wrongly accept (5, 5) and refuse (55, 45).
  node.Add<BoxCollider>().size = {20, 20};
  EXPECT_FALSE(filter.AcceptsHit({5, 5}));
  EXPECT_TRUE(filter.AcceptsHit({55, 45}));
}

}  // namespace
}  // namespace Melvo
