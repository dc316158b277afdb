/*
 * Copies two installed fonts, and their licences from the assets, unchanged into the output. One
 * font goes in twice, as a bundled asset and as the built-in default.
 */
#include "content_tool/art/pack_fonts.h"

namespace content_tool {
namespace {

// Absolute paths: the machine that packs must have both fonts installed just here.
constexpr std::string_view kNanum = "/usr/share/fonts/truetype/nanum/NanumBarunGothicBold.ttf";
constexpr std::string_view kMicroHei = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

}  // namespace

void PackFonts(const PackContext& context) {
  const engine::Bytes nanum = ReadSource(kNanum);
  const engine::Bytes nanumLicence = ReadSource(context.assets / "licences/Nanum.txt");
  // Passed as copies, since the same bytes are added again as resources below.
  context.output.AddBundled("Font/NanumBarunGothicBold.ttf", nanum);
  context.output.AddBundled("Font/Licence.txt", nanumLicence);

  context.output.AddResource("Font/default.ttf", nanum);
  context.output.AddResource("Font/default-licence.txt", nanumLicence);
  context.output.AddResource("Font/fallback.ttc", ReadSource(kMicroHei));
  context.output.AddResource("Font/fallback-licence.txt",
                             ReadSource(context.assets / "licences/MicroHei.txt"));
}

}  // namespace content_tool
