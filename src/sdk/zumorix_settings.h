#pragma once

#include <string>

#include "sdk/constants/enums.h"

namespace Zumorix {

// The game's identity at the publisher, and its options for each platform. Read from the "sdk" part of the
// build's settings on first use; changes last for this run only.
class ZumorixSettings {
 public:
  struct Identity {
    int appId = 0;
    std::string appKey;
    std::string appSecret;
  };
  struct GoogleGame {
    bool support = false;
    std::string appId;
  };
  struct Push {
    std::string gcmSenderId;
  };
  struct CloudPush {
    std::string cloudAppId;
    std::string cloudSenderId;
  };
  struct Android {
    Constants::Android::Market market = Constants::Android::Market::GOOGLEPLAY;
    Constants::Android::ScreenOrientation screenOrientation =
        Constants::Android::ScreenOrientation::LANDSCAPE;
    Constants::Android::ScreenOrientation csboardOrientation = screenOrientation;
  };
  struct iOS {
    Constants::iOS::SupportedScreenOrientation screenOrientation =
        Constants::iOS::SupportedScreenOrientation::ALL;
    Constants::iOS::SupportedScreenOrientation csboardOrientation = screenOrientation;
    Constants::iOS::PurchaseVersion purchaseVersion = Constants::iOS::PurchaseVersion::V3;
  };
  struct WSA {
    std::string appVersion;
  };
  struct Windows {
    int browserHeight = 640;
    int browserWidth = 480;
  };

  ZumorixSettings();
  static ZumorixSettings& Instance();

  // Whether the app's id, key and secret are there; writes an error for the first that is not.
  static bool IsValid();
  // The address of the target server; empty for an unknown one.
  static std::string GetBaseUrl();

  // Each of these can be read and assigned to.
  static Identity& ZumorixProperty() { return Instance().zumorix; }
  static Push& PushProperty() { return Instance().push; }
  static Android& AndroidProperty() { return Instance().android; }
  static iOS& iOSProperty() { return Instance().ios; }
  static WSA& WSAProperty() { return Instance().wsa; }
  static Windows& WindowsProperty() { return Instance().windows; }

  static auto& TargetServer() { return Instance().targetServer; }
  static auto& LogLevel() { return Instance().logLevel; }
  static int& ZumoAppId() { return Instance().zumorix.appId; }
  static std::string& ZumoAppKey() { return Instance().zumorix.appKey; }
  static std::string& ZumoAppSecret() { return Instance().zumorix.appSecret; }
  static bool& SupportGoogleGame() { return Instance().googleGame.support; }
  static std::string& GoogleGameAppId() { return Instance().googleGame.appId; }
  static std::string& GcmSenderId() { return Instance().push.gcmSenderId; }
  static std::string& CloudAppId() { return Instance().cloudpush.cloudAppId; }
  static std::string& CloudSenderId() { return Instance().cloudpush.cloudSenderId; }
  static auto& AndroidMarket() { return Instance().android.market; }
  static auto& AndroidScreenOrientation() { return Instance().android.screenOrientation; }
  static auto& AndroidCSBoardOrientation() { return Instance().android.csboardOrientation; }
  static auto& iOSScreenOrientation() { return Instance().ios.screenOrientation; }
  static auto& iOSCSBoardOrientation() { return Instance().ios.csboardOrientation; }
  static auto& iOSPurchaseVersion() { return Instance().ios.purchaseVersion; }
  static std::string& WsaAppVersion() { return Instance().wsa.appVersion; }
  static int& WindowsBrowserHeight() { return Instance().windows.browserHeight; }
  static int& WindowsBrowserWidth() { return Instance().windows.browserWidth; }

 private:
  Identity zumorix;
  GoogleGame googleGame;
  Push push;
  CloudPush cloudpush;
  Android android;
  iOS ios;
  WSA wsa;
  Windows windows;
  Constants::TargetServer targetServer = Constants::TargetServer::DEV;
  Constants::LogLevel logLevel = Constants::LogLevel::DEBUG;
};

}  // namespace Zumorix
