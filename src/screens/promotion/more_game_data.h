#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/prelude.h"
#include "engine/assets/json_record.h"
#include "engine/graphics/texture.h"

// What the cross-promotion service answers.
namespace Melvo {

// One promoted application.
struct MoreGameContent {
  int app_id = 0;
  int material_id = 0;
  std::string material_type;
  std::string material_category;
  std::string material_name;  // the title
  std::string material_link;  // the video's address
  std::string link_text;      // the caption of the store button
  std::string link_url_aos;
  std::string link_url_ios;
  std::string thumbnail_url;
  std::string icon_url;

  // The client's own: the place in the list, and the thumbnail once it has come.
  int index = 0;
  TexturePtr rawImage;

  bool IsVideo() const { return material_type == "mov"; }

  static auto JsonKeys() {
    using C = MoreGameContent;
    return std::tuple{JsonKey{"app_id", &C::app_id},
                      JsonKey{"material_id", &C::material_id},
                      JsonKey{"material_type", &C::material_type},
                      JsonKey{"material_category", &C::material_category},
                      JsonKey{"material_name", &C::material_name},
                      JsonKey{"material_link", &C::material_link},
                      JsonKey{"link_text", &C::link_text},
                      JsonKey{"link_url_aos", &C::link_url_aos},
                      JsonKey{"link_url_ios", &C::link_url_ios},
                      JsonKey{"thumbnail_url", &C::thumbnail_url},
                      JsonKey{"icon_url", &C::icon_url}};
  }
};

// Shared by the client, the list and its rows: a thumbnail that one of them fetches serves all.
using MoreGameItem = std::shared_ptr<MoreGameContent>;

struct MoreGameResult {
  std::string rt;
  std::string detail;

  static auto JsonKeys() {
    return std::tuple{JsonKey{"rt", &MoreGameResult::rt}, JsonKey{"detail", &MoreGameResult::detail}};
  }
};

struct MoreGameData {
  MoreGameResult result;
  std::optional<std::vector<MoreGameContent>> content_list;

  static auto JsonKeys() {
    return std::tuple{JsonKey{"result", &MoreGameData::result},
                      JsonKey{"content_list", &MoreGameData::content_list}};
  }
};

}  // namespace Melvo
