/*
 * Checks how play data commands reach their subscribers. A command that is carried out saves
 * first, then hands its values to matching receivers, then notifies listeners of the result; a
 * refused one does none of this. Each Listener writes what it hears, with its node's name in
 * front, into one shared vector, so the tests can compare the order across listeners.
 */
#include "data_test.h"
#include "engine/assets/files.h"

namespace Melvo {
namespace {

using namespace testing_support;
using namespace PlayData::Protocol;
using testing::ElementsAre;
using testing::IsEmpty;

class Listener : public Component, public IPlayDataCallbackBase {
 public:
  explicit Listener(std::vector<std::string>* heard) : heard_(*heard) {}

  // The entries without a receiver ask for the plain notification. Of the three receivers, the one
  // taking a RunReport does not match the RunResult that GAME_RESULT carries, so it must stay
  // silent.
  std::vector<PlayDataCallbackAttribute> PlayDataCallbacks() const override {
    return {{LOBBY::UPDATE_MUSIC_LIKE},
            {INGAME::GAME_RESULT},
            {INGAME::GAME_RESULT, Receiver<&Listener::TakeResult>},
            {INGAME::GAME_RESULT, Receiver<&Listener::TakeSomethingElse>},
            {INGAME::GAME_RESULT, Receiver<&Listener::TakeNothing>}};
  }
  bool ValidPlayDataRecvState() const override { return listening; }
  void PlayDataResultCallback(PlayDataRequest request, PlayDataResult) override {
    Hear(request == INGAME::GAME_RESULT ? "run" : "like");
    onResult();
  }

  bool listening = true;
  Action onResult;

 private:
  // Looks for the save file during the delivery: "early" would mean that values went out before
  // they were saved.
  void TakeResult(const RunResult&) {
    Hear(FileExists(OffLineDataManager::Instance().SavePath()) ? "saved" : "early");
  }
  void TakeSomethingElse(const RunReport&) { Hear("mismatch"); }
  void TakeNothing() { Hear("bare"); }
  void Hear(const std::string& what) { heard_.push_back(GetNode().name + " " + what); }

  std::vector<std::string>& heard_;
};

class Bus : public DataTest {
 protected:
  // The node owns the listener; the reference dangles once that node is destroyed.
  Listener& Subscribed(const std::string& name) {
    auto& listener = NewNode(name).Add<Listener>(&heard);
    listener.AddPlayDataBaseCallback();
    return listener;
  }

  std::vector<std::string> heard;
};

TEST_F(Bus, SavesThenDeliversThenNotifiesOnceAndOnlyWhatWasAskedFor) {
  // Subscribes a second time; nothing may be heard twice.
  Subscribed("a").AddPlayDataBaseCallback();
  Ingame().InGameResult({.musicIndex = kFirstSong});
  // Neither this command nor the next is on the listener's list. This one shares its minor id with
  // a like, so an id has to be compared as a whole.
  Ingame().InGameStart(kFirstSong);  // The same minor id as a like.
  Lobby().SecretBoxAdsPlay(kSecretSong);
  EXPECT_THAT(heard, ElementsAre("a saved", "a bare", "a run"));
}

TEST_F(Bus, ARefusedCommandChangesSavesAndTellsNothing) {
  Subscribed("a");
  for (const int song : {-1, 0, 6}) {
    EXPECT_THAT((std::vector{Lobby().UpdateMusicIsLike(song, true), Lobby().SecretBoxAdsPlay(song),
                             Lobby().UnlockSpecialMusic(song), Lobby().HighlightAdPlay(song),
                             Ingame().InGameResult({.musicIndex = song, .score = 100}),
                             Ingame().InGameBonusBoxOpen(nullptr)}),
                testing::Each(PlayDataResult::Refused));
  }
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(Songs().MusicInfoList, IsEmpty());
  EXPECT_FALSE(FileExists(SaveFile().SavePath()));
}

TEST_F(Bus, SkipsSubscribersThatAreDeafGoneOrLeaveDuringADelivery) {
  auto& first = Subscribed("first");
  auto& deaf = Subscribed("deaf");
  auto& leaving = Subscribed("leaving");
  auto& destroyed = Subscribed("destroyed");
  Subscribed("last");
  deaf.listening = false;
  // Runs while the like is being delivered. The removals must neither reach "leaving" and
  // "destroyed" afterwards nor make the loop skip "last".
  first.onResult = [&] {
    first.RemovePlayDataBaseCallback();
    leaving.RemovePlayDataBaseCallback();
    destroyed.GetNode().DestroyNow();
  };
  Lobby().UpdateMusicIsLike(kFirstSong, true);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("first like", "last like"));

  Frames();
  // A deaf listener was passed over but stayed subscribed, so it hears the next command.
  deaf.listening = true;
  Lobby().UpdateMusicIsLike(kFirstSong, false);
  EXPECT_THAT(heard, ElementsAre("deaf like", "last like"));
}

}  // namespace
}  // namespace Melvo
