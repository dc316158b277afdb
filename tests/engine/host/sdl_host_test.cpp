#include "engine/host/sdl/sdl_host.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/host/sdl/audio_output.h"
#include "engine/host/sdl/quit_signals.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"
#include "support/virtual_display.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing_support::Eventually;
using testing_support::VirtualDisplay;

// Changes an environment variable for as long as it exists. Null unsets it.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedVariable() { Set(old_ ? old_->c_str() : nullptr); }

 private:
  void Set(const char* value) { value ? setenv(name_, value, 1) : unsetenv(name_); }

  const char* name_;
  std::optional<std::string> old_;
};

// The threads that SDL runs in this process for an open sound card.
int SoundCardThreads() {
  int count = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::ifstream(task.path() / "comm") >> name;
    count += name.starts_with("SDLAudio");
  }
  return count;
}

// One level, reached and left in 10 ms, so that the sound itself has no step.
std::shared_ptr<AudioClip> SwellClip(float level, int frames) {
  constexpr float kRampFrames = 480;
  std::vector<std::int16_t> samples(frames);
  for (int i = 0; i < frames; ++i) {
    const float gain = std::min(
        {1.0f, static_cast<float>(i + 1) / kRampFrames, static_cast<float>(frames - i) / kRampFrames});
    samples[i] = static_cast<std::int16_t>(std::lround(level * gain * 32767));
  }
  return std::make_shared<AudioClip>(std::move(samples), 1, kAudioSampleRate);
}

void OnWindow(std::string_view commands) {
  EXPECT_EQ(std::system(fmt::format("xdotool search --name '^Host test$' {}", commands).c_str()), 0)
      << commands;
}

// Runs the host until it quits; or fails, and ends the whole test program, once it has gone on for `limit`:
// a host that does not quit may not even run frames.
void RunAtMost(SdlHost& host, std::chrono::seconds limit) {
  const std::jthread guard([limit](std::stop_token stop) {
    for (const auto end = std::chrono::steady_clock::now() + limit; !stop.stop_requested();) {
      if (std::chrono::steady_clock::now() > end) {
        ADD_FAILURE() << "the host went on for " << limit.count() << " s";
        std::fflush(stdout);
        std::_Exit(EXIT_FAILURE);
      }
      std::this_thread::sleep_for(10ms);
    }
  });
  host.Run();
}

class SdlHostTest : public testing::Test {
 protected:
  // A test that makes the host quit by a signal ends well within this.
  static constexpr std::chrono::seconds kGrace{300};

  ScopedVariable noWayland{"WAYLAND_DISPLAY", nullptr};
  ScopedVariable noDriver{"SDL_VIDEODRIVER", nullptr};
  ScopedVariable noSound{"SDL_AUDIODRIVER", "dummy"};
  // The library leaks when it has to search for a bus.
  ScopedVariable noBus{"DBUS_SESSION_BUS_ADDRESS", "disabled:"};
  testing_support::TempFolder folder;
  SdlHost::Options options{.title = "Host test", .dataDir = folder.Path()};
  // As the game's main has it.
  std::optional<QuitSignals> quitSignals{std::in_place, kGrace};
};

TEST_F(SdlHostTest, AMissingDisplayIsAClearError) {
  for (const char* name : {static_cast<const char*>(nullptr), ":59000"}) {
    const ScopedVariable display("DISPLAY", name);
    EXPECT_THAT([&] { SdlHost{options}; }, ThrowsMessage<std::runtime_error>(HasSubstr("display")));
  }
}

TEST_F(SdlHostTest, ARealWindowTakesClicksAndKeysRestsInTheBackgroundAndQuits) {
  const VirtualDisplay server;
  const ScopedVariable display("DISPLAY", server.Name().c_str());
  std::atomic<int> frames = 0, blocks = 0, clicks = 0, backKeys = 0;
  std::atomic<bool> inBackground = false;
  options.onSoundMixed = [&](auto) { ++blocks; };
  SdlHost host(options);
  Runtime runtime(host, {.dataDir = folder.Path(), .echoLevel = console::Level::Error});

  // The top left corner of the screen, 100 by 100.
  Node& corner = Scenes().ActiveRoot().AddChild().Add<Canvas>().GetNode().AddChild();
  corner.transform.MoveTo({-310, 590});
  corner.transform.size = {100, 100};
  corner.Add<Image>();
  corner.Add<Button>().onClick.Add([&] { ++clicks; });
  runtime.backgroundChanged.Add([&](bool now) { inBackground = now; });
  runtime.On(Phase::FrameEnd).Add([&] {
    ++frames;
    backKeys += Service<Input>().WasPressed(Key::Back);
  });

  const std::jthread player([&] {
    const auto letFramesPass = [&] {
      EXPECT_TRUE(Eventually([&, until = frames + 10] { return frames > until; }));
    };
    letFramesPass();
    // Fitted to the desktop, the corner is some 57 pixels wide.
    OnWindow("mousemove --window %1 80 30 click --window 0 1 mousemove --window %1 40 40 click --window 0 1");
    OnWindow("key --window 0 Escape");
    EXPECT_TRUE(Eventually([&] { return backKeys == 1; }));
    letFramesPass();
    EXPECT_EQ(clicks, 1);

    // Half size, with a bar of 100 on either side.
    OnWindow("windowsize --sync %1 560 640");
    letFramesPass();
    OnWindow(
        "mousemove --window %1 40 40 click --window 0 1 mousemove --window %1 140 40 click --window 0 1");
    OnWindow("key --window 0 Escape");
    EXPECT_TRUE(Eventually([&] { return backKeys == 2; }));
    letFramesPass();
    EXPECT_EQ(clicks, 2);

    OnWindow("windowunmap --sync %1");
    EXPECT_TRUE(Eventually([&] { return inBackground.load(); }));
    EXPECT_TRUE(Eventually([&] {
      const std::pair before(frames.load(), blocks.load());
      std::this_thread::sleep_for(200ms);
      return before == std::pair(frames.load(), blocks.load());
    }));
    OnWindow("windowmap --sync %1 windowfocus --sync %1");
    letFramesPass();
    EXPECT_TRUE(Eventually([&, before = blocks.load()] { return blocks > before; }));

    OnWindow("windowunmap --sync %1");
    EXPECT_TRUE(Eventually([&] { return inBackground.load(); }));
    kill(getpid(), SIGTERM);
  });
  RunAtMost(host, 300s);
  EXPECT_TRUE(runtime.HasQuit());
}

// The terminal that started the game closes; unless the game was started so as to ignore that, as nohup does.
TEST_F(SdlHostTest, AHangUpQuitsAsTheWindowsCloseDoesUnlessItIsIgnored) {
  {
    struct sigaction ignore {
    }, before{}, during{};
    ignore.sa_handler = SIG_IGN;
    quitSignals.reset();
    sigaction(SIGHUP, &ignore, &before);
    quitSignals.emplace(kGrace);
    sigaction(SIGHUP, nullptr, &during);
    EXPECT_EQ(during.sa_handler, SIG_IGN);
    // The ignored hang-up would be heard first.
    kill(getpid(), SIGHUP);
    kill(getpid(), SIGTERM);
    EXPECT_TRUE(Eventually([] { return QuitSignals::Heard() != 0; }));
    EXPECT_EQ(QuitSignals::Heard(), SIGTERM);
    quitSignals.reset();
    sigaction(SIGHUP, &before, nullptr);
    quitSignals.emplace(kGrace);
  }

  const VirtualDisplay server;
  const ScopedVariable display("DISPLAY", server.Name().c_str());
  SdlHost host(options);
  Runtime runtime(host, {.dataDir = folder.Path(), .echoLevel = console::Level::Error});
  std::atomic<int> frames = 0;
  runtime.On(Phase::FrameEnd).Add([&] { ++frames; });
  const std::jthread terminal([&] {
    EXPECT_TRUE(Eventually([&] { return frames > 10; }));
    kill(getpid(), SIGHUP);
  });
  RunAtMost(host, 30s);
  EXPECT_TRUE(runtime.HasQuit());
  EXPECT_EQ(QuitSignals::Heard(), SIGHUP);
}

// A launcher may start the game with them blocked, and every thread takes the mask of the one that starts it.
TEST_F(SdlHostTest, SignalsToQuitThatTheLauncherBlockedAreHeard) {
  constexpr int kQuits[] = {SIGTERM, SIGINT, SIGHUP};
  sigset_t quits, before, during;
  sigemptyset(&quits);
  for (const int number : kQuits) sigaddset(&quits, number);
  quitSignals.reset();
  pthread_sigmask(SIG_BLOCK, &quits, &before);
  quitSignals.emplace(kGrace);
  pthread_sigmask(SIG_BLOCK, nullptr, &during);
  for (const int number : kQuits) EXPECT_FALSE(sigismember(&during, number)) << strsignal(number);
  // To a thread started now alone, which would keep it pending until it ends, and then lose it.
  std::thread([] { pthread_kill(pthread_self(), SIGINT); }).join();
  EXPECT_TRUE(Eventually([] { return QuitSignals::Heard() != 0; }));
  EXPECT_EQ(QuitSignals::Heard(), SIGINT);

  quitSignals.reset();
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  quitSignals.emplace(kGrace);
}

// A paused sound card's thread goes on running, so in the background the card is closed; a sound that was
// playing fades out before and in after, and loses nothing. The thread sanitizer cannot follow the threads
// that draw in a real window, so it checks the card's own on AudioOutput alone, below.
TEST_F(SdlHostTest, ARealWindowInTheBackgroundClosesTheCardAndAVoiceGoesOnWhereItStood) {
  const ScopedVariable disk("SDL_AUDIODRIVER", "disk");
  const ScopedVariable nowhere("SDL_DISKAUDIOFILE", "/dev/null");
  const VirtualDisplay server;
  const ScopedVariable display("DISPLAY", server.Name().c_str());
  constexpr int kClipFrames = 4 * kAudioSampleRate;
  constexpr float kLevel = 0.5f;

  // Of the left channel as it leaves the mixer. Only the audio thread writes them, and only one such thread
  // runs at a time.
  std::atomic<int> soundingFrames = 0;
  std::atomic<float> largestStep = 0;
  float last = 0;
  options.onSoundMixed = [&](std::span<const float> stereo) {
    int sounding = 0;
    float step = largestStep.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < stereo.size(); i += kAudioChannels) {
      sounding += stereo[i] != 0;
      step = std::max(step, std::abs(stereo[i] - last));
      last = stereo[i];
    }
    largestStep.store(step, std::memory_order_relaxed);
    soundingFrames.fetch_add(sounding, std::memory_order_relaxed);
  };
  SdlHost host(options);
  Runtime runtime(host, {.dataDir = folder.Path(), .echoLevel = console::Level::Error});

  std::atomic<int> frames = 0;
  std::atomic<bool> inBackground = false, play = false, played = false;
  Voice voice;
  runtime.backgroundChanged.Add([&](bool now) { inBackground = now; });
  runtime.On(Phase::FrameEnd).Add([&] {
    ++frames;
    if (play.exchange(false)) voice = Service<Mixer>().Play(SwellClip(kLevel, kClipFrames));
    if (soundingFrames > 0 && !voice.IsPlaying()) played = true;
  });

  const std::jthread player([&] {
    EXPECT_TRUE(Eventually([&] { return frames > 10; }));
    EXPECT_EQ(SoundCardThreads(), 1);
    play = true;
    EXPECT_TRUE(Eventually([&] { return soundingFrames > kAudioSampleRate / 10; }));

    OnWindow("windowunmap --sync %1");
    EXPECT_TRUE(Eventually([&] { return inBackground && SoundCardThreads() == 0; }));
    const int beforeReturn = soundingFrames;
    EXPECT_LT(beforeReturn, kClipFrames / 2) << "the sound ran out before the window went";
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(soundingFrames, beforeReturn);

    OnWindow("windowmap --sync %1 windowfocus --sync %1");
    EXPECT_TRUE(Eventually([&] { return SoundCardThreads() == 1 && played; }));
    kill(getpid(), SIGTERM);
  });
  RunAtMost(host, 300s);
  EXPECT_TRUE(runtime.HasQuit());
  EXPECT_NEAR(soundingFrames, kClipFrames, kAudioBlockFrames);
  EXPECT_LT(largestStep, 0.01f);
}

TEST(AudioOutput, ClosesTheSoundCardWhilePausedAndOpensItAgain) {
  const ScopedVariable disk("SDL_AUDIODRIVER", "disk");
  const ScopedVariable nowhere("SDL_DISKAUDIOFILE", "/dev/null");
  std::atomic<int> blocks = 0;
  AudioOutput output(
      [&](std::span<float> stereo) {
        std::ranges::fill(stereo, 0.0f);
        ++blocks;
      },
      true);
  EXPECT_TRUE(Eventually([&] { return blocks > 2; }));
  EXPECT_EQ(SoundCardThreads(), 1);

  output.Pause();
  const int paused = blocks;
  EXPECT_EQ(SoundCardThreads(), 0);
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(blocks, paused);

  output.Resume();
  EXPECT_TRUE(Eventually([&] { return blocks > paused; }));
  EXPECT_EQ(SoundCardThreads(), 1);
}

}  // namespace
}  // namespace engine
