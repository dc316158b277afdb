/*
 * Plays the advertisement SDK for the game's ADManager, which owns it after Connect and gets its
 * ads from Create. The test reaches the same ads through bare pointers kept by format, so one must
 * have been created, and still be alive, before Interstitial or Video is used.
 */
#pragma once

#include <map>

#include "services/ad_manager.h"

namespace testing_support {

// An advertisement that does nothing by itself: the test raises its events.
struct ScriptedAd : Melvo::MobileAd {
  void Load(const Melvo::AdRequest&) override { loaded = true; }
  bool IsLoaded() const override { return loaded; }
  void Show() override { ++shows; }
  void Destroy() override { loaded = false; }

  // Starts true, so an ad can be shown without a Load first.
  bool loaded = true;
  int shows = 0;
};

class ScriptedAds : public Melvo::MobileAds {
 public:
  // Makes it the SDK of the game's ADManager.
  static ScriptedAds& Connect() {
    auto sdk = std::make_unique<ScriptedAds>();
    // Taken before the move empties `sdk`; the object itself stays where it is.
    ScriptedAds& connected = *sdk;
    Melvo::ADManager::Instance().Connect(std::move(sdk));
    return connected;
  }

  ScriptedAd& Interstitial() { return *made_.at(Format::Interstitial); }
  ScriptedAd& Video() { return *made_.at(Format::RewardedVideo); }

  void SetiOSAppPauseOnBackground(bool) override {}
  void Initialize(const std::string&) override {}
  void InitializeMediation() override {}
  std::unique_ptr<Melvo::MobileAd> Create(Format format) override {
    auto ad = std::make_unique<ScriptedAd>();
    // A later ad of the same format takes the earlier one's place here.
    made_[format] = ad.get();
    return ad;
  }

 private:
  std::map<Format, ScriptedAd*> made_;
};

}  // namespace testing_support
