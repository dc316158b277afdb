#include "content_tool/pack/pack.h"

#include <fmt/format.h>

#include "content/bundles/asset_bundle_utility.h"
#include "content_tool/art/pack_art.h"
#include "content_tool/art/pack_fonts.h"
#include "content_tool/pack/publish.h"
#include "content_tool/songs/pack_songs.h"
#include "content_tool/sounds/pack_sounds.h"
#include "content_tool/tables/pack_tables.h"
#include "content_tool/tables/pack_texts.h"

namespace content_tool {
namespace {

using Step = void (*)(const PackContext&);

// A step may look at what those before it have made.
constexpr Step kSteps[] = {
    PackTexts,        //
    PackTables,       //
    PackFonts,        //
    PackArt,          //
    PackSounds,       //
    PackSongs,        // after the art and sounds that the tables refer to
    PackServerLists,  // last: it lists the bundles
};

}  // namespace

std::string Pack(const PackOptions& options) {
  Cache cache(options.out / "pack-cache");
  Output output;
  for (const Step step : kSteps) step({options.assets, cache, output});

  const FileSet server = MakeServerFolder(output, options.fileKey);
  const int written =
      Publish(output.Resources(), options.out / "resources") +
      Publish(server, options.out / "content" / AssetBundles::AssetBundleUtility::GetPlatformName());
  return fmt::format("Packed {} bundles and {} built-in resources; {} files changed", output.Bundles().size(),
                     output.Resources().size(), written);
}

}  // namespace content_tool
