/*
 * Builds nodes with probes that write each hook call, under the node's name, into one trace, then
 * runs frames and compares the order of the entries. Take empties the trace between steps, so each
 * comparison sees only what came after the last one. The later tests check state instead: what a
 * restart leaves behind, handlers bound by name, and positions under a turned and scaled parent.
 */
#include "engine/core/template_audit.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Trace = std::vector<std::string>;

// Borrows the trace, which must outlive it, because the disable and destroy hooks write there too.
class Probe : public Component {
 public:
  explicit Probe(Trace& trace) : trace_(trace) {}

  std::function<void()> onUpdate;

 private:
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void Update() override {
    // Noted first, so the update is on record even when onUpdate throws or destroys the node.
    Note("update");
    if (onUpdate) onUpdate();
  }
  void Note(const char* hook) { trace_.push_back(GetNode().name + " " + hook); }

  Trace& trace_;
};

class LifeCycleTest : public testing_support::EngineTest {
 protected:
  // The trace would be gone before the base class lets go of the runtime, so the runtime is ended
  // here, while its probes can still write their last hooks.
  ~LifeCycleTest() override { runtime.reset(); }

  Trace Take() { return std::exchange(trace, {}); }
  Template SceneWith(std::string name) {
    // The template may run after SceneWith has returned, so it holds its own copy of the name.
    return [this, name](Node& root) { root.AddChild(name).Add<Probe>(trace); };
  }

  Trace trace;
};

TEST_F(LifeCycleTest, ATemplateIsBuiltWholeBeforeAnythingWakes) {
  Node& made = NewNode().AddChild("a", [this](Node& node) {
    node.Add<Probe>(trace);
    node.AddChild("b").Add<Probe>(trace);
    // Inactive before anything wakes, so its probe gets no hook at all, not even disable or
    // destroy when the tree goes.
    node.AddChild("hidden").Add<Probe>(trace).GetNode().SetActive(false);
    trace.push_back("built");
  });
  EXPECT_THAT(Take(), ElementsAre("built", "a awake", "b awake", "a enable", "b enable"));
  Frames();
  EXPECT_THAT(Take(), ElementsAre("a start", "b start", "a update", "b update"));

  Node& copy = made.Copy(*made.Parent());
  EXPECT_NE(copy.Find("hidden"), nullptr);
  // Drops what the copy caused, so the next list holds the calls of the destroyed original alone.
  Take();
  made.DestroyNow();
  EXPECT_THAT(Take(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
}

TEST_F(LifeCycleTest, ANodeMayDestroyItselfAndOthersInsideItsOwnCall) {
  Node& parent = NewNode();
  const Ref<Probe> first = parent.AddChild("first").Add<Probe>(trace);
  const Ref<Probe> second = parent.AddChild("second").Add<Probe>(trace);
  // Takes away the running probe's own node and, in the same frame, the sibling whose update is
  // still due.
  first->onUpdate = [&] { parent.DestroyNow(); };
  Frames();
  EXPECT_THAT(trace, ::testing::Not(::testing::Contains("second update")));

  // The slots are used again, and the old handles stay empty.
  for (int i = 0; i < 8; ++i) NewNode().Add<Probe>(trace);
  EXPECT_FALSE(first || second);
  EXPECT_THROW(first->GetNode(), std::logic_error);
}

TEST_F(LifeCycleTest, AnExceptionInOneUpdateLeavesTheOthersRunning) {
  NewNode("a").Add<Probe>(trace).onUpdate = [] { throw std::runtime_error("oops"); };
  NewNode("b").Add<Probe>(trace);
  Frames();
  EXPECT_EQ(trace.back(), "b update");
  EXPECT_THAT(TakeExceptions(), ElementsAre("oops"));
}

TEST_F(LifeCycleTest, ListenersMayChangeTheListThatIsWalked) {
  Event<int> event;
  Node& owner = NewNode();
  ListenerId self{};
  // During event(1) this listener removes itself, destroys the owner of the next one and adds
  // another. Neither the removed nor the ownerless one is called after that, and the new one waits
  // for event(2), which gives last 1, last 2, late 2.
  self = event.Add([&](int) {
    event.Remove(self);
    owner.DestroyNow();
    event.Add([&](int value) { trace.push_back("late " + std::to_string(value)); });
  });
  event.Add(&owner, [&](int) { trace.push_back("dead"); });
  event.Add([&](int value) { trace.push_back("last " + std::to_string(value)); });
  event(1);
  event(2);
  EXPECT_THAT(trace, ElementsAre("last 1", "last 2", "late 2"));
}

TEST_F(LifeCycleTest, TheOldSceneIsGoneBeforeTheNewOneWakes) {
  Scenes().RegisterScene("One", SceneWith("one"));
  Scenes().RegisterScene("Two", SceneWith("two"));
  Scenes().RegisterScene("Extra", SceneWith("extra"));
  Scenes().Load("One");
  Frames();
  const Ref<Node> kept = NewNode();
  Scenes().KeepAcrossScenes(*kept);

  const auto load = Scenes().LoadAsync("Two");
  // Holds the load at kReady, with One still the active scene, until the flag is set.
  load->allowActivation = false;
  Frames(5);
  EXPECT_EQ(load->progress, SceneLoadOperation::kReady);
  EXPECT_EQ(Scenes().ActiveName(), "One");

  Take();
  load->allowActivation = true;
  Frames();
  // One frame makes the whole change: the old scene has its last update and is destroyed before
  // the new one wakes, whose start waits for a later frame.
  EXPECT_THAT(Take(), ElementsAre("one update", "one disable", "one destroy", "two awake", "two enable"));
  EXPECT_TRUE(load->isDone && kept);

  Scenes().Load("Extra", LoadSceneMode::Additive);
  Frames(2);
  EXPECT_EQ(Scenes().ActiveName(), "Two");
  EXPECT_THAT(trace, ::testing::IsSupersetOf({"two update", "extra update"}));
  EXPECT_FALSE(Scenes().Load("Nowhere"));
}

TEST_F(LifeCycleTest, NoFrameRunsAndNoTimePassesInTheBackground) {
  NewNode("a").Add<Probe>(trace);
  Frames();
  Take();
  const double before = Time().Now();
  runtime->SetInBackground(true);
  Run(5);
  runtime->SetInBackground(false);
  Frames();
  // The stay in the background adds no update, and the clock moves only by the one frame run after
  // the return.
  EXPECT_THAT(Take(), ElementsAre("a pause", "a resume", "a update"));
  EXPECT_NEAR(Time().Now() - before, host.frameTime, 1e-6);
}

TEST_F(LifeCycleTest, ASecondRuntimeFindsNothingOfTheFirst) {
  struct Counter {
    int value = 0;
  };
  // Counted before the node is made, so the totals match only if the restart frees it, even though
  // it was kept across scenes.
  const std::size_t objects = Object::LiveCount();
  const Ref<Node> node = NewNode();
  Scenes().KeepAcrossScenes(*node);
  Service<Counter>().value = 5;
  Restart();
  EXPECT_FALSE(node);
  EXPECT_EQ(Service<Counter>().value, 0);
  EXPECT_EQ(Object::LiveCount(), objects);
}

enum class Flavour { Plain, Sweet };

struct Shop : Component {
  void ListHandlers(Handlers& handlers) override { handlers.Add("Buy", &Shop::Buy); }
  // The buyer is read for Sweet alone, so no other flavour needs a node.
  void Buy(Flavour flavour, Node* buyer) { sold = flavour == Flavour::Sweet ? buyer->name : ""; }

  Link<Node> door;
  Link<Node> till;
  std::string sold;
};

TEST_F(LifeCycleTest, HandlersAreFoundByNameAndTheAuditFindsSlips) {
  const TemplateAudit audit;
  Node& node = NewNode("Ann");
  Shop& shop = node.Add<Shop>();
  shop.door = node;
  EXPECT_TRUE(Bind(shop, "Buy", Flavour::Sweet, &node).Invoke());
  EXPECT_EQ(shop.sold, "Ann");
  // A plain 1 does not pass for a Flavour, so the call fails as if there were no such handler,
  // which is the audit's second fault. The first is till, the second link, which was left empty.
  EXPECT_FALSE(Bind(shop, "Buy", 1, &node).Invoke());
  EXPECT_TRUE(Logged("Could not find method 'Buy' on Shop"));
  EXPECT_THAT(audit.Faults(), ElementsAre(HasSubstr("link 2"), "no handler Shop.Buy"));
}

TEST_F(LifeCycleTest, PositionsFollowAnchorsScaleAndRotation) {
  Node& parent = NewNode();
  parent.transform = {.position = {10, 0, 0}, .scale = Vec3(2), .rotation = {0, 0, 90}, .size = {200, 100}};
  Node& child = parent.AddChild();
  child.transform.Stretch(40, 10, 0, 10);
  // Width 200 - 40 - 0 = 160, height 100 - 10 - 10 = 80. The uneven sides move the centre 20 to
  // the right, which the parent's scale makes 40 and its quarter turn points along y: (10, 0) +
  // (0, 40).
  EXPECT_EQ(child.Size(), Vec2(160, 80));
  EXPECT_LT(glm::distance(child.WorldPosition(), Vec3(10, 40, 0)), 1e-3);
  child.transform.AnchorAt({1, 1});
  // Has to undo the parent's scale and turn, and allow for the new corner anchor, for the same
  // position to read back.
  child.SetWorldPosition({3, 4, 6});
  EXPECT_LT(glm::distance(child.WorldPosition(), Vec3(3, 4, 6)), 1e-3);
}

}  // namespace
}  // namespace engine
