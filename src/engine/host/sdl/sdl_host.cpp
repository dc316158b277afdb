/*
 * Runs the game in an SDL window with sound. Run alternates one runtime frame with handling events
 * until the next frame is due. Events pass through Handle, which deals with quitting, focus and
 * redraws itself and gives the rest to the input translator. Attach must come before Run, since
 * the loop, the event handling and the sound use the runtime, translator and audio output that it
 * sets up.
 */
#include "engine/host/sdl/sdl_host.h"

#include <SDL.h>

#include <random>

#include "engine/audio/mixer.h"
#include "engine/core/runtime.h"
#include "engine/graphics/view.h"
#include "engine/host/host_services.h"
#include "engine/host/sdl/desktop.h"
#include "engine/host/sdl/quit_signals.h"
#include "engine/host/zone_rules.h"
#include "engine/input/input.h"

namespace engine {
namespace {

using Duration = std::chrono::duration<double>;

constexpr double kNetworkCheckInterval = 1;
// Long enough for the mixer to fade out and for the sound card to play that.
constexpr double kFadeOutTime = 0.1;
// A signal to quit that lands on another thread does not end the wait for events.
constexpr int kBackgroundWaitMs = 500;

}  // namespace

// The members are made in the order of their declaration: options_ is ready when the others and
// ScreenSize read it, and the data folder is locked before a window opens.
SdlHost::SdlHost(Options options)
    : options_(std::move(options)),
      lock_(options_.dataDir),
      window_({.title = options_.title,
               .screenSize = ScreenSize(),
               .fitDesktop = !options_.size && !options_.unattended,
               .offscreen = options_.unattended}) {}

void SdlHost::Attach(Runtime& runtime) {
  runtime_ = &runtime;
  // The callback holds a reference into options_, so it must not outlive this host.
  auto pull = [mixer = StartHostServices(runtime), &watch = options_.onSoundMixed](std::span<float> stereo) {
    mixer->Render(stereo);
    if (watch) watch(stereo);
  };
  audio_.emplace(std::move(pull), !options_.unattended);
  translator_.emplace(runtime.Service<Input>(), window_);
  runtime.On(Phase::Draw).Add([this] {
    // A slow display shows fewer frames; the game keeps its pace.
    if (!window_.IsBusy()) window_.Draw();
  });
}

void SdlHost::Detach() {
  audio_.reset();
  translator_.reset();
  runtime_ = nullptr;
}

void SdlHost::Run() {
  // At 60 frames a second, a frame due at 10.000 that ends at 10.005 is followed by one at about
  // 10.017; if it ends at 10.050, the next is due at once.
  double due = SteadyTime();
  while (!runtime_->HasQuit()) {
    runtime_->Frame();
    if (runtime_->IsInBackground()) RestInBackground();
    // A late frame is not made up for.
    due = std::max(due + 1.0 / runtime_->targetFrameRate, SteadyTime());
    HandleEventsUntil(due);
  }
}

void SdlHost::HandleEventsUntil(double deadline) {
  // SDL waits in whole milliseconds; the last fraction is slept.
  for (SDL_Event event;;) {
    // Rounded down, so that SDL never waits past the deadline: with 3.7 ms left it waits 3 at
    // most. The time left is worked out anew after each event.
    const auto left = std::chrono::floor<std::chrono::milliseconds>(Duration(deadline - SteadyTime()));
    if (left.count() <= 0) break;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(left.count()))) Handle(event);
  }
  // If the deadline has passed, the duration is negative and sleep_for returns at once.
  std::this_thread::sleep_for(Duration(deadline - SteadyTime()));
}

void SdlHost::RestInBackground() {
  const auto resting = [this] { return runtime_->IsInBackground() && !runtime_->HasQuit(); };
  // The sound card keeps running while the mixer fades out. Events are still handled, so the game
  // may be back in front before the pause.
  HandleEventsUntil(SteadyTime() + kFadeOutTime);
  if (resting()) audio_->Pause();
  for (SDL_Event event; resting();) {
    if (SDL_WaitEventTimeout(&event, kBackgroundWaitMs)) Handle(event);
    // In the background this runs no frame, but carries out a request to quit.
    if (resting()) runtime_->Frame();
  }
  audio_->Resume();
}

void SdlHost::PumpEvents() {
  if (QuitSignals::Heard() != 0) runtime_->Quit();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  translator_->FollowTextFocus();
  const bool keepAwake = runtime_->keepScreenAwake && !runtime_->IsInBackground();
  keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void SdlHost::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return runtime_->Quit();
  if (event.type != SDL_WINDOWEVENT) {
    // The news of the focus may come after the press that gave it.
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) SetInBackground(false);
    return translator_->Translate(event);
  }
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: return SetInBackground(true);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return SetInBackground(false);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // In front, the next frame draws the window anyway; in the background no frame does, so an
      // uncovered or resized window is redrawn here.
      if (runtime_->IsInBackground()) console::Guarded([this] { window_.Draw(); });
  }
}

void SdlHost::SetInBackground(bool inBackground) {
  // The lifting of a finger may go unreported once the focus is gone, so no touch is kept across
  // the change.
  if (inBackground) translator_->ForgetFingers();
  runtime_->SetInBackground(inBackground);
}

void SdlHost::PostTouch(int finger, bool down, Vec2 screenPoint) const {
  // SDL gives a finger's place as a share of the window, from 0 to 1: 250 across a window 1000
  // wide becomes 0.25.
  const Vec2 share = window_.FromScreen(screenPoint) / window_.Size();
  SDL_Event event{
      .tfinger = {
          .type = down ? SDL_FINGERDOWN : SDL_FINGERUP, .fingerId = finger, .x = share.x, .y = share.y}};
  SDL_PushEvent(&event);
}

void SdlHost::PostKey(Key letter, bool down) const {
  // SDL's letter scancodes follow one another from A to Z, and the letters of Key must do so too:
  // Key::C, two past Key::A, gives SDL_SCANCODE_C.
  const auto code =
      static_cast<SDL_Scancode>(SDL_SCANCODE_A + static_cast<int>(letter) - static_cast<int>(Key::A));
  SDL_Event event{.key = {.type = static_cast<Uint32>(down ? SDL_KEYDOWN : SDL_KEYUP),
                          .state = static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                          .keysym = {.scancode = code}}};
  SDL_PushEvent(&event);
}

double SdlHost::SteadyTime() const {
  return Duration(std::chrono::steady_clock::now().time_since_epoch()).count();
}

UtcTime SdlHost::WallTime() const {
  return std::chrono::floor<WallDuration>(std::chrono::system_clock::now());
}

std::chrono::seconds SdlHost::UtcOffset(UtcTime moment) const { return zone_rules::UtcOffset(moment); }
std::uint64_t SdlHost::RandomSeed() const { return std::random_device()(); }
Int2 SdlHost::ScreenSize() const { return options_.size.value_or(Int2(kDesignSize)); }
std::string SdlHost::SystemLanguage() const { return desktop::Language(); }
std::int64_t SdlHost::FreeSpaceMegabytes() const { return desktop::FreeMegabytes(options_.dataDir); }
void SdlHost::OpenUrl(std::string_view url) { desktop::OpenUrl(url); }

Reachability SdlHost::InternetReachability() {
  // The answer is kept between checks, so callers may ask every frame. A local content address
  // spares the network check.
  if (const double now = SteadyTime(); now >= nextNetworkCheck_) {
    nextNetworkCheck_ = now + kNetworkCheckInterval;
    connected_ = desktop::IsLocalUrl(options_.contentUrl) || desktop::HasNetwork();
  }
  return connected_ ? Reachability::ViaLocalNetwork : Reachability::NotReachable;
}

}  // namespace engine
