/*
 * Checks how sprites, textures, PNG data and fonts are loaded, shared, released and refused when
 * damaged. Most tests write files into the resource folder, restart the runtime so that they are
 * read anew, and then compare the loaded objects by identity. Damaged resources give an empty
 * pointer, whereas DecodePng() throws.
 */
#include "engine/assets/resources.h"
#include "engine/graphics/graphics_fixture.h"
#include "engine/graphics/text/font.h"

namespace engine {
namespace {

using SpriteTest = GraphicsTest;

TEST_F(SpriteTest, IsFoundInAnyCaseAndWithAnExtension) {
  const SpritePtr frame = LoadSprite("art/frame");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->border, (Sprite::Border{8, 8, 8, 8}));
  // Compares pointers: both spellings must lead to the same object, not to an equal copy.
  EXPECT_EQ(LoadSprite("Art/FRAME.png"), frame);
  EXPECT_EQ(LoadSprite("art/disc")->texture, frame->texture);

  EXPECT_FALSE(LoadSprite("art/harp"));
  EXPECT_TRUE(Logged("art/harp"));
}

TEST_F(SpriteTest, ASecondAfterASceneChangeWhatNoSceneHoldsIsLetGo) {
  std::filesystem::create_directories(resources.Path() / "more");
  WriteResource("more/atlas.json", kAtlas);
  WriteResource("more/atlas-0.png", AsText(EncodePng(AtlasPage())));
  Restart();
  Scenes().RegisterScene("Next", [](Node&) {});

  const SpritePtr held = LoadSprite("art/disc");
  // A weak pointer sees whether the texture lives without keeping it alive. The sprite itself is a
  // temporary and is gone after this line.
  const std::weak_ptr<const Texture> dropped = LoadSprite("more/disc")->texture;
  ASSERT_FALSE(dropped.expired());
  Frames(30);
  EXPECT_FALSE(dropped.expired()) << "without a scene change all is kept";

  Scenes().Load("Next");
  Frames(30);
  EXPECT_FALSE(dropped.expired()) << "the new scene may still want it";
  Frames(60);
  EXPECT_TRUE(dropped.expired());
  // The sprite in use keeps its whole atlas, which is not loaded a second time.
  EXPECT_EQ(LoadSprite("art/frame")->texture, held->texture);
  EXPECT_EQ(LoadSprite("ART/disc.png"), held);
  // What was let go can be loaded from its file again.
  EXPECT_TRUE(LoadSprite("more/frame"));
}

TEST_F(SpriteTest, DamagedAtlasGivesNone) {
  // In turn: text cut short, a page that is absent, a page that is no picture, a page number
  // without a page, a rect reaching 99 + 9 = 108 in a page 104 wide, and a rect of two numbers.
  for (
      std::string_view atlas : {
          R"({"pages": ["atlas-0.png"], "sprites": {"disc": )",
          R"({"pages": ["gone.png"], "sprites": {}})",
          R"({"pages": ["atlas.json"], "sprites": {}})",
          R"({"pages": [], "sprites": {"disc": {"page": 0, "rect": [0, 0, 1, 1], "size": [1, 1]}}})",
          R"({"pages": ["atlas-0.png"], "sprites": {"disc": {"page": 0, "rect": [99, 0, 9, 9], "size": [1, 1]}}})",
          R"({"pages": ["atlas-0.png"], "sprites": {"disc": {"page": 0, "rect": [0, 0], "size": [1, 1]}}})",
      }) {
    WriteResource("art/atlas.json", atlas);
    Restart();
    // Drops the lines of the case before, which would otherwise satisfy the check of the log.
    consoleLines.clear();
    EXPECT_FALSE(Resources().Load<Sprite>("art/disc")) << atlas;
    EXPECT_TRUE(Logged("atlas.json")) << atlas;
  }
}

TEST_F(SpriteTest, PngKeepsItsPixelsAndSurvivesDamage) {
  const Bitmap page = AtlasPage();
  const Bytes png = EncodePng(page);
  EXPECT_TRUE(std::ranges::equal(DecodePng(png).Pixels(), page.Pixels()));

  // The first cut leaves no bytes at all. The exclusive or with a value other than zero changes
  // the byte whatever it was, and PNG's signature and checksums give the damage away.
  for (std::size_t at = 0; at < png.size() / 2; at += 7) {
    EXPECT_THROW(DecodePng(std::span(png).first(at)), std::runtime_error) << "cut at " << at;
    Bytes damaged = png;
    damaged[at] ^= 0x55;
    EXPECT_THROW(DecodePng(damaged), std::runtime_error) << "changed at " << at;
  }
}

TEST_F(SpriteTest, DamagedFontGivesNone) { EXPECT_FALSE(Resources().Load<Font>("art/atlas-0.png")); }

TEST(TextureTest, ReadsFromTheBottomLeftInStraightColours) {
  Texture texture(1, 2);
  texture.SetPixels(std::vector<Color>{{1, 0, 0, 0.2f}, {0, 1, 0, 1}});
  // Bitmap rows count from the top, so the first colour is in row 1, multiplied by its alpha: 255
  // * 0.2 = 51.
  EXPECT_EQ(texture.GetBitmap().At(0, 1), (Pixel{51, 0, 0, 51}));
  EXPECT_EQ(texture.GetPixel(0, 0), (Color{1, 0, 0, 0.2f}));
  // Beyond the edge the nearest pixel counts, here the upper one.
  EXPECT_EQ(texture.GetPixel(5, 5), (Color{0, 1, 0, 1}));
  // Halfway between the two rows, so half of the green.
  EXPECT_FLOAT_EQ(texture.GetPixelBilinear(0.5f, 0.5f).g, 0.5f);
}

}  // namespace
}  // namespace engine
