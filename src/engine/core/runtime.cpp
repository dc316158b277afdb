/*
 * Builds, drives and takes down the one running game. Frame lets the host deliver its events, then
 * Step goes through phases, hooks and tasks in a fixed order that ends with destruction and scene
 * changes. A request to quit only sets a flag, so a step under way is completed before the
 * components hear of it.
 */
#include "engine/core/runtime.h"

#include <stdexcept>

#include "engine/core/life_cycle.h"
#include "engine/core/scheduler.h"
#include "engine/host/host.h"

namespace engine {

Runtime::Runtime(Host& host, RuntimeOptions options)
    : host_(host),
      options_(std::move(options)),
      random_(host.RandomSeed()),
      scheduler_(std::make_unique<Scheduler>(clock_)),
      life_(std::make_unique<LifeCycle>()),
      startTime_(host.SteadyTime()),
      lastFrameTime_(startTime_) {
  if (current_) throw std::logic_error("a runtime exists already");
  current_ = this;
  try {
    host_.Attach(*this);
  } catch (...) {
    // The destructor does not run when a constructor throws, so current_ has to be cleared here.
    current_ = nullptr;
    throw;
  }
}

Runtime::~Runtime() {
  // Nodes go first, while the host is still attached and the services that their hooks may use
  // still exist.
  scenes_.DestroyEverything();
  host_.Detach();
  while (!services_.empty()) {
    auto [index, service] = std::move(services_.back());
    // Removed from the list before it is destroyed, so a service made by its destructor lands at
    // the end and is taken by a later round.
    services_.pop_back();
    service.reset();
    serviceByIndex_[index] = nullptr;
  }
  current_ = nullptr;
}

Runtime& Runtime::Current() {
  if (!current_) throw std::logic_error("there is no runtime");
  return *current_;
}

double Runtime::RealTimeSinceStart() const { return host_.SteadyTime() - startTime_; }

void Runtime::Frame() {
  if (hasQuit_) return;
  host_.PumpEvents();
  if (!inBackground_ && !quitRequested_) Step();
  // Checked outside Step, so a quit is also announced while the game is in the background.
  if (quitRequested_) AnnounceQuit();
}

void Runtime::Stop(std::string reason) {
  if (!stopReason_) stopReason_ = std::move(reason);
  Quit();
}

void Runtime::Fail(std::string reason) {
  if (!failReason_) failReason_ = std::move(reason);
}

void Runtime::Step() {
  const double now = host_.SteadyTime();
  clock_.BeginFrame(now - std::exchange(lastFrameTime_, now));

  Run(Phase::Input);
  life_->StartNewComponents();
  while (clock_.TakeFixedStep()) {
    life_->Run(&Component::FixedUpdate);
    scheduler_->StepFixed();
  }
  Run(Phase::Pointer);
  // The input phase, fixed steps and pointer phase may have enabled new components; they start
  // before their first Update.
  life_->StartNewComponents();
  life_->Run(&Component::Update);
  scheduler_->StepFrame();
  Run(Phase::Tweens);
  Run(Phase::Skeletons);
  // So that what appeared during this frame is not drawn before it has started.
  life_->StartNewComponents();
  life_->Run(&Component::LateUpdate);
  Run(Phase::Layout);
  Run(Phase::Draw);
  scheduler_->StepEndOfFrame();
  Run(Phase::FrameEnd);
  life_->EndFrame();
  scenes_.ApplyRequests();
}

void Runtime::Run(Phase phase) { console::Guarded(On(phase)); }

void Runtime::SetInBackground(bool inBackground) {
  if (hasQuit_ || std::exchange(inBackground_, inBackground) == inBackground) return;
  // Keeps the time spent away out of the next frame: after a minute in the background, it measures
  // only from the return.
  lastFrameTime_ = host_.SteadyTime();
  life_->Broadcast([inBackground](Component& component) { component.OnApplicationPause(inBackground); });
  console::Guarded([&] { backgroundChanged(inBackground); });
}

void Runtime::AnnounceQuit() {
  hasQuit_ = true;
  life_->Broadcast([](Component& component) { component.OnApplicationQuit(); });
  console::Guarded(quitting);
}

std::size_t Runtime::NextServiceIndex() {
  // Counts for the whole process, since ServiceIndex remembers a type's number across runtimes.
  static std::size_t count = 0;
  return count++;
}

void* Runtime::AddService(std::size_t index, std::shared_ptr<void> service) {
  if (index >= serviceByIndex_.size()) serviceByIndex_.resize(index + 1);
  // Providing a T again redirects lookups, while services_ holds the earlier one until the runtime
  // ends.
  return serviceByIndex_[index] = services_.emplace_back(index, std::move(service)).second.get();
}

}  // namespace engine
