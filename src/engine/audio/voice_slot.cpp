/*
 * Adds one sound to a stereo buffer, block by block, with its own volume, pan and speed. Start
 * fills the plain fields and then raises `busy_`; after that MixInto reads the atomic settings,
 * waits out the delay and passes the rest of the block to MixSteady or MixChanging. Both move
 * `position_`, which carries the sound over to the next block. Lowering `busy_` ends the sound and
 * hands the fields back.
 */
#include "engine/audio/voice_slot.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_format.h"

namespace engine {
namespace {

// With a lock inside, a setter on the game thread could make the audio thread wait.
static_assert(std::atomic<float>::is_always_lock_free);

constexpr float kSampleScale = 1.0f / 32768;
constexpr float kFadeSeconds = 0.005f;
// The most that the gain moves in one output frame: a swing from 0 to 1 takes kFadeSeconds.
constexpr float kGainStep = 1 / (kFadeSeconds * kAudioSampleRate);
constexpr float kMaxPitch = 3;
constexpr float kMaxDelaySeconds = 3600;

// Also turns "not a number" into 0, which would otherwise poison the whole mix.
float Bounded(float value, float highest) { return value > 0 ? std::min(value, highest) : 0; }

}  // namespace

void VoiceSlot::Start(std::shared_ptr<const AudioClip> clip, const VoiceOptions& options) {
  ++generation_;
  clip_ = std::move(clip);
  SetVolume(options.volume);
  SetPitch(options.pitch);
  loop_ = options.loop;
  // Clears a Stop meant for the slot's previous sound, which would end this one at once.
  stopping_ = false;
  delayFrames_ = std::lround(Bounded(options.delay, kMaxDelaySeconds) * kAudioSampleRate);
  // Rounded down to a whole frame, without which MixSteady could not take over at normal speed.
  position_ = std::floor(Bounded(options.offset, clip_->Length()) * clip_->SampleRate());
  gain_ = 0;
  // Pan lowers the far side and keeps the near one full: 0.5 gives left 0.5 and right 1.
  left_ = Bounded(1 - options.pan, 1);
  right_ = Bounded(1 + options.pan, 1);
  // Must stay last: the release makes the writes above visible to the thread that reads the flag
  // through IsBusy.
  busy_.store(true, std::memory_order_release);
}

void VoiceSlot::SetVolume(float volume) { volume_ = Bounded(volume, 1); }
void VoiceSlot::SetPitch(float pitch) { pitch_ = Bounded(pitch, kMaxPitch); }

void VoiceSlot::MixInto(std::span<float> stereo, bool held) {
  const bool stopping = stopping_;
  const bool loop = loop_;
  const float pitch = pitch_;
  const bool standing = stopping || held || pitch == 0;
  const float targetGain = standing ? 0 : volume_.load();

  if (!standing) {
    // A voice that comes to a stand keeps its last speed while it fades.
    step_ = static_cast<double>(pitch) * clip_->SampleRate() / kAudioSampleRate;
    // A delay may span blocks: with 300 frames left and blocks of 256, the first call uses up 256,
    // and the next skips 44 and mixes 212. A held voice does not count down.
    const std::size_t waited = std::min(delayFrames_, stereo.size() / kAudioChannels);
    delayFrames_ -= waited;
    stereo = stereo.subspan(waited * kAudioChannels);
    if (stereo.empty()) return;
    // A clip's own attack needs no fade, and a fade would blunt it.
    if (position_ == 0) gain_ = targetGain;
  }

  const bool steady = !standing && gain_ == targetGain && step_ == 1 && position_ == std::floor(position_);
  const bool hasMore = steady ? MixSteady(stereo, loop) : MixChanging(stereo, loop, targetGain, standing);
  // A stopped voice stays busy until its fade reaches 0, over several blocks if need be. After
  // this store the plain fields belong to the game thread.
  if (!hasMore || (stopping && gain_ == 0)) busy_.store(false, std::memory_order_release);
}

// The usual case, and the cheap one: one clip frame for each output frame, at one gain.
bool VoiceSlot::MixSteady(std::span<float> stereo, bool loop) {
  const std::size_t channels = clip_->Channels();
  const std::size_t length = clip_->Frames();
  const float left = gain_ * left_ * kSampleScale;
  const float right = gain_ * right_ * kSampleScale;

  auto frame = static_cast<std::size_t>(position_);
  while (!stereo.empty() && frame < length) {
    const std::size_t count = std::min(stereo.size() / kAudioChannels, length - frame);
    const std::int16_t* in = clip_->Samples().data() + frame * channels;
    float* out = stereo.data();
    for (std::size_t i = 0; i < count; ++i, in += channels, out += kAudioChannels) {
      out[0] += in[0] * left;
      // For a mono clip this is the same sample as on the left.
      out[1] += in[channels - 1] * right;
    }
    stereo = stereo.subspan(count * kAudioChannels);
    frame += count;
    if (loop && frame == length) frame = 0;
  }
  position_ = static_cast<double>(frame);
  return frame < length;
}

bool VoiceSlot::MixChanging(std::span<float> stereo, bool loop, float targetGain, bool freezeWhenSilent) {
  const auto length = static_cast<double>(clip_->Frames());
  for (std::size_t i = 0; i < stereo.size() && position_ < length; i += kAudioChannels) {
    if (freezeWhenSilent && gain_ == 0) break;
    // Lands exactly on the target once it is within one step, so MixInto can compare the two with
    // ==.
    gain_ = std::clamp(targetGain, gain_ - kGainStep, gain_ + kGainStep);
    const float left = Interpolate(0, loop);
    const float right = clip_->Channels() == 1 ? left : Interpolate(1, loop);
    stereo[i] += left * left_ * gain_;
    stereo[i + 1] += right * right_ * gain_;
    position_ += step_;
    // Keeps the part past the end, so the loop stays in time: 100.5 in a clip of 100 frames
    // becomes 0.5.
    if (loop && position_ >= length) position_ = std::fmod(position_, length);
  }
  return position_ < length;
}

float VoiceSlot::Sample(std::int64_t frame, int channel, bool loop) const {
  const auto samples = clip_->Samples();
  std::int64_t index = frame * clip_->Channels() + channel;
  if (index < 0 || index >= std::ssize(samples)) {
    if (!loop) return 0;
    // Adding the size first keeps the remainder from being negative: index -1 becomes the last
    // sample.
    index = (index + std::ssize(samples)) % std::ssize(samples);
  }
  return samples[index] * kSampleScale;
}

// A Catmull-Rom curve through the four frames around the position.
float VoiceSlot::Interpolate(int channel, bool loop) const {
  const auto frame = static_cast<std::int64_t>(position_);
  const auto t = static_cast<float>(position_ - static_cast<double>(frame));
  const float b = Sample(frame, channel, loop);
  if (t == 0) return b;
  const float a = Sample(frame - 1, channel, loop);
  const float c = Sample(frame + 1, channel, loop);
  const float d = Sample(frame + 2, channel, loop);
  return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace engine
