/*
 * Provides a fixture that plays both sides of content delivery: it packs a small asset table into
 * a server folder, then restarts the game with its bundle address set to that server. Tests fetch
 * the manifest first, then download bundles by name, and read assets back through the resource
 * loader. Errors reported by either step collect in one list.
 */
#pragma once

#include "app/common_utility.h"
#include "app/game_manager.h"
#include "app/settings.h"
#include "content/bundles/asset_bundle_manager.h"
#include "content/resource_load.h"
#include "content_tool/pack/publish.h"
#include "engine/assets/files.h"
#include "support/content_server.h"
#include "support/engine_test.h"

namespace Melvo {

// A game in front of an HTTP server that offers three small bundles, packed by the real packer.
class ContentTest : public testing_support::EngineTest {
 protected:
  using ContentServer = testing_support::ContentServer;
  using Fault = ContentServer::Fault;
  using Names = std::vector<std::string>;

  ContentTest() {
    Publish();
    StartGame();
  }

  void Publish() {
    content_tool::Output output;
    // The table is read on each call, so a test can change assets and publish again to offer new
    // content.
    for (const auto& [name, text] : assets) output.AddBundled(name, ToBytes(text));
    content_tool::Publish(content_tool::MakeServerFolder(output, Settings::Instance().Text("fileKey")),
                          ServerFile(""));
  }

  void StartGame() {
    Restart();
    // Set before the game manager is first asked for, so the address is already in place when it
    // starts.
    Settings::Instance().Set("bundleServers.Quorv_LIVE", server.Url());
    GameManager::Instance();
    Frames(2);
  }

  void Finish(Task task) {
    const TaskHandle handle = CommonUtility::StartTask(std::move(task));
    EXPECT_TRUE(RunUntil([&] { return !handle.IsRunning(); }));
  }

  void FetchManifest() {
    Finish(Manager().ManifestFileInfoDownLoad(noteError));
    // Discards the requests made so far, leaving a test to see just those that follow.
    server.TakeRequests();
  }

  // Answers whether the download called back that it was done.
  bool Download(Names names) {
    // Stays false when the task ends without the final callback, for example after an error.
    bool done = false;
    Finish(Manager().BundleDownLoad(std::move(names), {}, noteError, [&] { done = true; }));
    return done;
  }

  void DownloadAll() {
    FetchManifest();
    // A failed ASSERT returns from this helper alone; the calling test runs on.
    ASSERT_TRUE(Download(allBundles));
    server.TakeRequests();
  }

  static AssetBundleManager& Manager() { return AssetBundleManager::Instance(); }
  static std::string Text(std::string_view bundle, ResourceLoad::AssetName asset) {
    const auto loaded = ResourceLoad::Load<TextAsset>(bundle, asset);
    // The marker tells a missing asset from an empty one.
    return loaded ? loaded->text : "(null)";
  }
  static void Write(const std::filesystem::path& file, std::string_view text) {
    ASSERT_FALSE(FileReplacer().Replace(file, AsBytes(text)));
  }
  std::filesystem::path ServerFile(std::string_view name) const {
    return serverFolder.Path() / "Linux" / name;
  }
  std::filesystem::path CacheFile(std::string_view name) const { return dataFolder.Path() / "Bundle" / name; }

  std::map<std::string, std::string> assets = {
      {"CSVData/Table.csv", "Key,Value\nstring,string\nspeed,3\n"},
      {"Media/Blue Song #1/a_prev.ogg", "preview"},
      {"ZirizeMode/a.bytes", "chart a"},
      {"ZirizeMode/b.bytes", std::string(5000, 'b')},
  };
  // These must match the folders of the assets above; the two ZirizeMode files share one bundle.
  const Names allBundles = {"CSVData", "ZirizeMode", "Media/Blue Song #1"};
  // Declared before the server, whose initializer needs this path. Members are built in
  // declaration order.
  testing_support::TempFolder serverFolder;
  ContentServer server{serverFolder.Path()};
  Names errors;
  const AssetBundleManager::TextCallback noteError = [this](const std::string& error) {
    errors.push_back(error);
  };
};

}  // namespace Melvo
