/*
 * Gives the graphics tests a runtime with its own resource folder, filled before the runtime is
 * started again on it. Tests add nodes through NewCanvas() and Put(), and those that change a
 * resource file later call Restart() themselves before loading it.
 */
#pragma once

#include <fstream>

#include "engine/assets/bytes.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace engine {

// A runtime whose resources are the two built-in fonts and a small atlas: "art/disc", white, and the
// nine-slice "art/frame", blue inside a red border of 8.
class GraphicsTest : public testing_support::EngineTest {
 protected:
  static constexpr std::string_view kAtlas = R"({"pages": ["atlas-0.png"], "sprites": {
      "disc": {"page": 0, "rect": [0, 0, 64, 64], "size": [64, 64]},
      "Frame": {"page": 0, "rect": [70, 2, 32, 32], "size": [32, 32], "slice": [8, 8, 8, 8]}}})";

  GraphicsTest() {
    const std::filesystem::path fonts = "/usr/share/fonts/truetype";
    options.resourceDir = resources.Path();
    std::filesystem::create_directories(resources.Path() / "Font");
    std::filesystem::create_directories(resources.Path() / "art");
    // Found through the namespace of its path arguments. A link can be made to a font that is
    // absent, so that shows only on loading.
    create_symlink(fonts / "nanum/NanumBarunGothicBold.ttf", resources.Path() / "Font/default.ttf");
    create_symlink(fonts / "wqy/wqy-microhei.ttc", resources.Path() / "Font/fallback.ttc");
    WriteResource("art/atlas.json", kAtlas);
    WriteResource("art/atlas-0.png", AsText(EncodePng(AtlasPage())));
    Restart();
  }

  static Bitmap AtlasPage() {
    Bitmap page(104, 64);
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        // The alpha falls from 1 to 0 between 30 and 31 pixels from the centre, which makes the
        // edge soft.
        page.At(x, y) = Premultiplied(kWhite.WithAlpha(31 - glm::distance(Vec2(x, y), Vec2(31.5f))));
      }
    }
    // The red reaches 2 pixels beyond the sprite's rect at (70, 2) on every side. The blue starts
    // at 78, which leaves the border of 8.
    page.Paste(Bitmap(36, 36, {255, 0, 0, 255}), 68, 0);
    page.Paste(Bitmap(16, 16, {0, 0, 255, 255}), 78, 10);
    return page;
  }

  // The folder must exist already. The stream closes within the statement, so the file is complete
  // on return.
  void WriteResource(const char* name, std::string_view content) {
    std::ofstream(resources.Path() / name, std::ios::binary) << content;
  }

  Node& NewCanvas() { return NewNode("Canvas").Add<Canvas>().GetNode(); }

  template <class T>
  static T& Put(Node& parent, Vec2 at = {0, 0}, Vec2 size = {100, 100}) {
    Node& node = parent.AddChild();
    node.transform.MoveTo(at);
    node.transform.size = size;
    return node.Add<T>();
  }

  testing_support::TempFolder resources;
};

}  // namespace engine
