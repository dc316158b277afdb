/*
 * Runs a game by a clock that moves only on request, and passes scripted input straight to the
 * runtime's Input service. RunFrames pairs each step of the clock with one frame, while
 * AdvanceClock alone moves time and sound without a frame. Attach must come before frames or
 * input, which use the runtime unchecked.
 */
#include "engine/host/headless_host.h"

#include <array>
#include <stdexcept>

#include "engine/assets/files.h"
#include "engine/audio/mixer.h"
#include "engine/core/runtime.h"
#include "engine/graphics/screenshot.h"
#include "engine/host/host_services.h"
#include "engine/host/zone_rules.h"
#include "engine/input/input.h"

namespace engine {
namespace {

// Of a longer stall only this much is heard, so that a test can skip a day.
constexpr double kLongestMix = 30;

}  // namespace

void HeadlessHost::Attach(Runtime& runtime) {
  runtime_ = &runtime;
  mixer_ = StartHostServices(runtime);
}

void HeadlessHost::Detach() {
  // Without a mixer MixSound returns at once, so the clock can still be advanced after this.
  runtime_ = nullptr;
  mixer_.reset();
}

void HeadlessHost::AdvanceClock(double seconds) {
  now_ += seconds;
  // Only the sound is capped; both clocks move by the full time.
  MixSound(std::min(seconds, kLongestMix));
  device.wallTime += std::chrono::round<WallDuration>(std::chrono::duration<double>(seconds));
}

std::chrono::seconds HeadlessHost::UtcOffset(UtcTime moment) const {
  return device.timeZone.empty() ? device.utcOffset : zone_rules::UtcOffset(moment, device.timeZone);
}

void HeadlessHost::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    AdvanceClock(frameTime);
    runtime_->Frame();
  }
}

void HeadlessHost::RunSeconds(double seconds) {
  // Rounds to whole frames: at 60 a second, 0.1 seconds runs 6.
  RunFrames(static_cast<int>(std::lround(seconds / frameTime)));
}

void HeadlessHost::MixSound(double seconds) {
  if (!mixer_) return;
  framesOwed_ += seconds * kAudioSampleRate;
  std::array<float, kAudioBlockFrames * kAudioChannels> block;
  // What rounding leaves is carried to the next call, so the sound doesn't drift from the clock.
  // With 735.6 frames owed, 736 are mixed and -0.4 stays as a debt, which the clamp to zero keeps
  // from becoming a negative count. The loop ends when less than half a frame is owed.
  while (const long frames = std::min<long>(std::lround(std::max(framesOwed_, 0.0)), kAudioBlockFrames)) {
    framesOwed_ -= static_cast<double>(frames);
    const std::span<float> stereo(block.data(), frames * kAudioChannels);
    mixer_->Render(stereo);
    if (recording_) recording_->Append(stereo);
    soundMixed(stereo);
  }
}

void HeadlessHost::TouchDown(int finger, Vec2 point) { Service<Input>().FingerDown(finger, point); }
void HeadlessHost::TouchMove(int finger, Vec2 point) { Service<Input>().FingerMove(finger, point); }
void HeadlessHost::TouchUp(int finger) { Service<Input>().FingerUp(finger); }
void HeadlessHost::KeyDown(Key key) { Service<Input>().KeyDown(key); }
void HeadlessHost::KeyUp(Key key) { Service<Input>().KeyUp(key); }
void HeadlessHost::Type(std::string_view text) { Service<Input>().Type(text); }
void HeadlessHost::TurnWheel(Vec2 point, Vec2 notches) { Service<Input>().TurnWheel(point, notches); }
void HeadlessHost::SetInBackground(bool inBackground) { runtime_->SetInBackground(inBackground); }

void HeadlessHost::TouchUp(int finger, Vec2 point) {
  // The finger is moved first because FingerUp takes no point.
  TouchMove(finger, point);
  TouchUp(finger);
}

void HeadlessHost::Tap(Vec2 point, int finger) {
  TouchDown(finger, point);
  // Gives the game a frame with the finger down before it is lifted.
  RunFrames();
  TouchUp(finger);
  RunFrames();
}

void HeadlessHost::PressKey(Key key) {
  KeyDown(key);
  RunFrames();
  KeyUp(key);
  RunFrames();
}

void HeadlessHost::SaveScreenshot(const std::filesystem::path& pngFile) {
  if (const std::error_code error =
          FileReplacer{.sync = false}.Replace(pngFile, EncodePng(CaptureScreen()))) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", pngFile.string(), error.message()));
  }
}

}  // namespace engine
