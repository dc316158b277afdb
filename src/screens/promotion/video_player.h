#pragma once

#include <string>

#include "app/prelude.h"

namespace Melvo {

// Streams a video into the RawImage on its node. Its events come on a later frame than the call.
class VideoPlayer : public Component {
 public:
  Event<> OnReady;
  Event<> OnFirstFrameReady;
  Event<> OnEnd;
  Event<const std::string& /*errorName*/> OnError;

  virtual void Load(const std::string& url) = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual void SetVolume(float volume) = 0;
};

// The stand-in. It has no decoder, so every load ends in an error.
class LocalVideoPlayer final : public VideoPlayer {
 public:
  void Load(const std::string&) override { StartTask(Refuse()); }
  void Play() override {}
  void Stop() override {}
  void SetVolume(float) override {}

 private:
  Task Refuse() {
    co_await NextFrame();
    OnError("VIDEO_NOT_SUPPORTED");
  }
};

}  // namespace Melvo
