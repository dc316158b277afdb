#pragma once

#include <string>
#include <vector>

#include "services/packet/packet_callback.h"

namespace Melvo {

// The start-up sequence, from an empty process to a playable game: preferences, downloads, tables, sounds,
// fonts and the save. Whatever stops it shows a message box that quits; nothing is retried.
class LoginManager : public IPacketCallbackBase {
 public:
  using ProgressCallback =
      Event<int /*currentCount*/, int /*maxCount*/, float /*downloadRate*/, const std::string& /*fileName*/>;

  ProgressCallback OnProgress;
  // Once for each list of bundles that is not empty.
  Event<> OnDownloadStart;
  Event<> OnDownloadCompleted;
  Event<const std::string&> OnLoadingMessage;

  static LoginManager& Instance() { return Service<LoginManager>(); }

  void Init() { _isLoginProcessSuccess = false; }
  // Stops a sequence that is running.
  void StartLogin();
  // Starts the sequence unless it has succeeded, and lasts until it has.
  Task StartLogin_Cor();
  void StopLogin();
  // Stops the sequence, and goes straight to the title scene.
  void Restart();
  bool IsLoginProcessSuccess() const { return _isLoginProcessSuccess; }

  void ErrorMsgProcess(const std::string& errorMsg);
  void LoadingMessage(const std::string& msg, bool languageKey);
  void CheckErrorCount() { application::Quit(); }
  // Answers false once `condition` holds, or true after `timeout` seconds of real time.
  static Task CheckTimeout(Callback<bool()> condition, Callback<void(bool)> onResult, float timeout);
  // The publisher's policy check and sign-in, where a build needs them. The stand-in asks for neither, so
  // each only takes a frame.
  static Task CheckPolicy();
  static Task ZumoLogin();

 private:
  Task LoginProcess();
  bool IsStopped() const { return !_loginProcess.IsSet(); }
  Callback<void(const std::string&)> ErrorCallback();
  // Stops the sequence, and the start fails with the message. Both the box's button, after `onConfirm`, and
  // its close mark quit.
  void GiveUp(std::string message, Action onConfirm = {});

  // The steps, in their order.
  Task StartSdk();
  Task DownloadPreferences();
  Task CheckPreferenceData();
  Task DownloadManifest();
  Task DownloadBundleList();
  Task DefaultResourceDownload();
  Task OpenDefaultBundles();
  Task LoadTables();
  Task ThemaResourceDownload();
  Task MusicResourceDownload();
  Task Finish();

  Task ResourceDownload(std::vector<std::string> downloadList);

  TaskHandle _loginProcess;
  bool _isLoginProcessSuccess = false;
};

}  // namespace Melvo
