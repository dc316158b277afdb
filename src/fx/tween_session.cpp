/*
 * Plays a list of steps on one node, together, in turn or just the first, and can also play those
 * of a given name. Each play goes through Rewind, which hands every step its node, stops what
 * still runs and returns a copy of the list. PlayTogether learns of the end from a callback per
 * step, whereas PlayInTurn is a task that checks its steps frame by frame.
 */
#include "fx/tween_session.h"

namespace Melvo {
namespace {

void CopyEntries(EventDelegateList& from, EventDelegateList& to) {
  for (int i = 0; i < from.Count(); ++i) to.DirectAdd(from[i]);
}

}  // namespace

void TweenSession::OnEnable() {
  if (sessions.empty()) {
    SetEnabled(false);
  } else if (autoPlay) {
    Play();
  }
}

void TweenSession::InitSteps() {
  for (const auto& step : sessions) step->Init(GetNode());
}

TweenSession::Steps TweenSession::Rewind() {
  InitSteps();
  Stop();
  Steps steps;
  for (const auto& step : sessions) steps.emplace_back(*step);
  return steps;
}

void TweenSession::PlayAll(bool reverse) {
  const Steps steps = Rewind();
  if (steps.empty()) return;
  // The copy is already taken, so a step that a listener adds here first plays with the next call.
  OnStart.Execute();
  switch (playType) {
    case PlayType::Everything: PlayTogether(steps, reverse); break;
    case PlayType::Continue: sequence_ = StartTask(PlayInTurn(steps, reverse)); break;
    case PlayType::FirstOnly: steps.front()->Run(reverse); break;
  }
}

void TweenSession::PlayNamed(const std::string& name, bool reverse) {
  for (const auto& step : Rewind()) {
    if (step && step->name == name) step->Run(reverse);
  }
}

void TweenSession::PlayTogether(const Steps& steps, bool reverse) {
  unfinished_ = steps.size();
  const Action countOne(this, [this] {
    if (--unfinished_ == 0) OnFinished.Execute();
  });
  for (const auto& step : steps) {
    if (step) step->Run(reverse, countOne);
  }
}

// The list is taken by value because the task outlives the call that starts it.
Task TweenSession::PlayInTurn(Steps steps, bool reverse) {
  if (reverse) std::ranges::reverse(steps);
  // In reverse too, the flag of the step just started decides whether the next one waits. If the
  // last step played has isContinue, OnFinished is raised without waiting for it.
  for (const Ref<TweenerSession>& step : steps) {
    if (step) step->Run(reverse);
    while (step && !step->isContinue && !step->IsCompleted()) co_await NextFrame();
  }
  OnFinished.Execute();
}

void TweenSession::Stop() {
  sequence_.Stop();
  for (const auto& step : sessions) step->Stop();
}

// With three steps, 0 puts the new one first, while -1 and 3 append it. The reference outlasts
// later insertions, since the list moves only pointers.
TweenerSession& TweenSession::AddSession(TweenerSettings session, int idx) {
  const auto place = HasIndex(idx) ? sessions.begin() + idx : sessions.end();
  return **sessions.insert(place, std::make_unique<TweenerSession>(std::move(session)));
}

TweenerSession& TweenSession::NewSession() {
  TweenerSession* last = GetSession(-1);
  // Copying as TweenerSettings leaves out the play state and also the listeners, which are
  // therefore copied separately.
  TweenerSession& step = AddSession(last ? TweenerSettings(*last) : TweenerSettings());
  if (last) {
    CopyEntries(last->OnStart, step.OnStart);
    CopyEntries(last->OnFinished, step.OnFinished);
  }
  step.Init(GetNode());
  return step;
}

void TweenSession::RemoveSession(int idx) {
  if (HasIndex(idx)) sessions.erase(sessions.begin() + idx);
}

TweenerSession* TweenSession::GetSession(std::string_view name) const {
  const auto found = std::ranges::find_if(sessions, [&](const auto& step) { return step->name == name; });
  return found == sessions.end() ? nullptr : found->get();
}

TweenerSession* TweenSession::GetSession(int idx) const {
  if (sessions.empty()) return nullptr;
  return (HasIndex(idx) ? sessions[idx] : sessions.back()).get();
}

void TweenSession::ListHandlers(Handlers& handlers) {
  using All = void (TweenSession::*)();
  using Named = void (TweenSession::*)(const std::string&);
  handlers.Add("Play", All(&TweenSession::Play));
  handlers.Add("Play", Named(&TweenSession::Play));
  handlers.Add("PlayReverse", All(&TweenSession::PlayReverse));
  handlers.Add("PlayReverse", Named(&TweenSession::PlayReverse));
  handlers.Add("Stop", &TweenSession::Stop);
}

}  // namespace Melvo
