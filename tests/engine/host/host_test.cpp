#include <cstring>

#include "engine/assets/files.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/host/data_folder_lock.h"
#include "engine/host/sdl/desktop.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using HostTest = testing_support::EngineTest;

TEST_F(HostTest, TheMixerKeepsStepWithTheClockAndIsRecorded) {
  constexpr std::size_t kHeader = 44, kFrame = 4;
  const auto file = dataFolder.Path() / "take.wav";
  host.frameTime = 1.0 / 70;
  host.RecordTo(file);
  Run(1);
  EXPECT_EQ(Service<Mixer>().Clock(), kAudioSampleRate);

  Service<Mixer>().Play(std::make_shared<AudioClip>(std::vector<std::int16_t>(48000, 8000), 1, 48000));
  Run(0.5);
  host.SetInBackground(true);
  Run(0.5);
  host.StopRecording();

  const Bytes wav = ReadFile(file).value();
  ASSERT_EQ(wav.size(), kHeader + 2 * kAudioSampleRate * kFrame);
  const auto numberAt = [&]<class T>(T number, std::size_t at) {
    std::memcpy(&number, &wav[at], sizeof number);
    return number;
  };
  const auto levelAt = [&](double seconds) {
    return numberAt(std::int16_t(), kHeader + std::lround(seconds * kAudioSampleRate) * kFrame);
  };
  EXPECT_EQ(numberAt(std::uint32_t(), kHeader - 4), wav.size() - kHeader);
  EXPECT_EQ(levelAt(0.9), 0);
  EXPECT_GT(levelAt(1.2), 4000);
  EXPECT_EQ(levelAt(1.7), 0);
}

TEST_F(HostTest, ADataFolderServesOneGameAtATime) {
  const auto folder = dataFolder.Path() / "new";
  {
    const DataFolderLock first(folder);
    EXPECT_THAT([&] { DataFolderLock{folder}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  }
  EXPECT_NO_THROW(DataFolderLock{folder});
  EXPECT_THAT([&] { DataFolderLock{folder / "lock" / "below a file"}; },
              ThrowsMessage<std::runtime_error>(HasSubstr("Cannot write to the data folder")));
}

TEST(Desktop, KnowsAddressesOnThisMachine) {
  for (const char* url : {"file:///content/", "http://localhost", "http://127.0.0.1:80/a", "http://[::1]/"}) {
    EXPECT_TRUE(desktop::IsLocalUrl(url)) << url;
  }
  for (const char* url :
       {"", "localhost", "https://localhost.example.com/", "https://example.com/localhost"}) {
    EXPECT_FALSE(desktop::IsLocalUrl(url)) << url;
  }
}

}  // namespace
}  // namespace engine
