/*
 * Runs lists of callbacks and checks their order, removal, delay, error reports and equality.
 * Named handlers write to the recorder, which is also the target whose state can end a delayed
 * call. Add and Set return the stored entry, so options such as oneShot and delay are set on it
 * before Execute.
 */
#include "ui/event_delegate_list.h"

#include "support/controls_test.h"

namespace Melvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class EventDelegateListTest : public testing_support::ControlsTest {
 protected:
  EventDelegateList list;
};

TEST_F(EventDelegateListTest, EntriesThatLeaveOrThrowDoNotDisturbTheOthers) {
  list.Add(Note("once")).oneShot = true;
  // Changes the list in the middle of a pass; the entries behind it must still run once each.
  list.Add([&] { list.RemoveAt(0); });
  list.Add(Note("after removal"));
  list.Add([] { throw std::runtime_error("broken"); });
  list.Add(Note("last"));
  list.Execute();
  list.Execute();
  EXPECT_THAT(recorder.calls, ElementsAre("once", "after removal", "last", "after removal", "last"));
  // One for each Execute: the throw is kept for the report and "last" still runs.
  EXPECT_THAT(TakeExceptions(), SizeIs(2));
}

TEST_F(EventDelegateListTest, ADelayedCallWaitsAndEndsWithCancelOrItsTarget) {
  list.Add(Note("late")).delay = 0.25f;
  list.Execute();
  Run(0.15);
  EXPECT_THAT(recorder.calls, IsEmpty());
  Run(0.07);
  EXPECT_THAT(recorder.Take(), SizeIs(1));

  list.Execute();
  list.Cancel();
  Run(1);
  list.Execute();
  // A pending call is dropped when its target goes inactive.
  recorder.GetNode().SetActive(false);
  Run(1);
  EXPECT_THAT(recorder.calls, IsEmpty());

  int calls = 0;
  list.Set([&] { ++calls; }).delay = 0.1f;
  list.Execute();
  // Unlike Cancel, Clear lets a call that is already pending arrive.
  list.Clear();
  Run(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(EventDelegateListTest, AMissingHandlerIsReportedOnce) {
  list.Add(Bind(recorder, "Note", 5));
  list.Execute();
  list.Execute();
  EXPECT_THAT(consoleLines, ElementsAre(testing::HasSubstr("Could not find method 'Note' on Recorder")));
}

TEST_F(EventDelegateListTest, AParameterIsReadAtEachCall) {
  bool on = true;
  list.Add(Bind(recorder, "Switch", "lamp")).mParameters = {[&] { return Argument(on); }};
  list.Execute();
  on = false;
  list.Execute();
  EXPECT_THAT(recorder.calls, ElementsAre("lamp on", "lamp off"));
}

TEST_F(EventDelegateListTest, EqualEntriesAreAddedOnceAndCanBeRemoved) {
  Component* target = &recorder;
  const EventDelegate named(Note("a"));
  const EventDelegate method(target, &Component::StopTasks);
  // Four additions leave two entries, since equal ones are not added again.
  for (int i = 0; i < 2; ++i) (list += named) += method;
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list[0].ToString(), "Recorder/Note");
  // The same target with another method is not equal, so nothing is removed.
  EXPECT_FALSE(list.Remove(EventDelegate(target, &Component::Destroy)));
  (list -= method) -= named;
  EXPECT_FALSE(list.IsValid());
}

}  // namespace
}  // namespace Melvo
