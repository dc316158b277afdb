/*
 * Gives tests the design tables from the source folder and the songs from the content that the
 * build packed. ChartOf reads a chart through PackedAsset, which opens and decrypts the platform's
 * bundle, so the content must have been built before such a test runs.
 */
#pragma once

#include "content/bundles/asset_bundle_utility.h"
#include "content/encryption_utility.h"
#include "content_tool/songs/design_tables.h"
#include "engine/assets/asset_names.h"
#include "engine/assets/bundle.h"
#include "engine/assets/files.h"
#include "play/chart/chart_json.h"
#include "support/engine_test.h"

namespace content_tool {

// The game's own tables, and its songs as the build packed them.
class PackedSongs : public testing_support::EngineTest {
 protected:
  static engine::Bytes PackedAsset(const std::string& bundleName, const std::string& fileName) {
    // The bundle's file has a lower-case name, while the asset inside is asked for with the name
    // as given.
    const auto file = testing_support::BuildDir() / "content" /
                      AssetBundles::AssetBundleUtility::GetPlatformName() / engine::LowerCase(bundleName);
    const auto bundle = engine::Bundle::FromMemory(
        Melvo::EncryptionUtility::DecryptData(engine::ReadFile(file, engine::kAnySize).value(),
                                              Melvo::EncryptType::File)
            .value());
    return bundle->Read(bundleName + "/" + fileName).value();
  }

  static Melvo::ZirizeJsonData ChartOf(const Melvo::MusicInfoCSVData& song) {
    return Melvo::ChartFromJson(engine::AsText(PackedAsset("ZirizeMode", song.MusicFileName + ".bytes")));
  }

  // Must stay above `tables`, which is initialised from it.
  const std::filesystem::path assets = testing_support::SourceDir() / "assets";
  const DesignTables tables{assets / "tables"};
};

}  // namespace content_tool
