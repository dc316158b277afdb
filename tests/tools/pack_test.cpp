/*
 * Packs a handful of small sources and inspects the bundles, resources and server files that come
 * out. PackTest holds the sources as texts in a map; Pack writes them to an assets folder and runs
 * the steps on it, with a cache folder that lasts for the whole test. A test can therefore change
 * the map and pack again to see what differs or which fault is reported. Two tests stand apart
 * from the fixture: one reads the game's real texts, the other checks the atlas layout.
 */
#include <random>

#include "content/csv/csv_loader_base.h"
#include "content_tool/art/atlas_layout.h"
#include "content_tool/art/pack_art.h"
#include "content_tool/pack/publish.h"
#include "content_tool/tables/pack_tables.h"
#include "content_tool/tables/pack_texts.h"
#include "engine/assets/bundle.h"
#include "engine/assets/files.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/sprite.h"
#include "engine/skeleton/skeleton_data.h"
#include "support/engine_test.h"

namespace content_tool {
namespace {

using namespace ::testing;
using namespace engine;

const std::string kTextHeader = "Key,Korean,English,ChineseSimplified,ChineseTraditional\n";
const std::string kKey(32, 'k');

// The half opacity lets a test tell premultiplied colours from plain ones.
std::string Svg(std::string_view attributes, std::string_view fill = "red") {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>)"
                     R"(<rect width="100%" height="100%" fill="{}" opacity="0.5"/></svg>)",
                     attributes, fill);
}

class PackTest : public testing_support::EngineTest {
 protected:
  // Runs the steps that need no songs or sounds, on `sources`.
  std::unique_ptr<Output> Pack() {
    FileSet files;
    for (const auto& [name, text] : sources) files[name] = ToBytes(text);
    // Publishing makes the folder match the map, so a source erased from the map is gone from the
    // next Pack too.
    Publish(files, assets);

    Cache cache(cacheFolder);
    auto output = std::make_unique<Output>();
    // The steps add to one Output, so what they made is inspected together.
    for (const auto step : {PackTexts, PackTables, PackArt, PackServerLists}) step({assets, cache, *output});
    return output;
  }

  const std::filesystem::path assets = dataFolder.Path() / "assets";
  const std::filesystem::path cacheFolder = dataFolder.Path() / "cache";
  std::map<std::string, std::string> sources = {
      {"art/ui/Dot.svg", Svg(R"(width="4" height="2" stroke-width="9")")},
      {"bundles/Thema/IngameBg/sea/wave.svg",
       Svg(R"(width='8' height='8' data-slice="1 2 3 4" data-scale="2")")},
      {"bundles/Thema/IngameBg/sea/Skeleton/sea.skeleton.json",
       R"({"atlas": "Thema/IngameBg/sea", "bones": {"a": {"sprite": "wave"}}, "animations": {}})"},
      {"bundles/Thema/ListBg/box_sea.svg", Svg(R"(width="2" height="2")", "blue")},
      {"texts/builtin.csv", kTextHeader + "OK,확인,OK,好,好\n"},
      {"texts/lobby.csv", kTextHeader + "SAY,{0}요,'Say \"hi\", {0}',说{0},說{0}\n"},
      {"server/PreferenceData.csv", "Key,Value\nstring,string\n"},
      {"server/TestDeviceData.csv", "DeviceID\nstring\n"},
  };
};

TEST_F(PackTest, PicturesArePremultipliedAndTheirEdgesExtruded) {
  const Bitmap page = DecodePng(*Pack()->FindResource("ui/atlas-0.png"));
  EXPECT_EQ(std::pair(page.Width(), page.Height()), std::pair(6 + 4, 3 + 4));
  // Red at half opacity is 128 in alpha, and premultiplying brings its red from 255 to 128 as
  // well. As this holds for each pixel of the page, the space around the picture is filled from
  // its edge and not left transparent.
  EXPECT_THAT(std::vector(page.Pixels().begin(), page.Pixels().end()), Each(Pixel{128, 0, 0, 128}));
}

TEST_F(PackTest, TheGameLoadsAPackedTheme) {
  const auto output = Pack();
  // The bundle is written out and read again as the game would do it. The prefix given to Write
  // becomes part of each asset's name, and names are in lower case.
  const auto theme = Bundle::FromMemory(Bundle::Write(output->Bundles().at("thema/ingamebg/sea"), "root/"));
  const auto skeleton = theme->Load<SkeletonData>("root/thema/ingamebg/sea/skeleton/sea.asset");
  ASSERT_THAT(skeleton, NotNull());
  // The one sprite is the "wave" that the bone names, found within the same bundle.
  ASSERT_THAT(skeleton->sprites, ElementsAre(NotNull()));
  // The size stays 8 by 8 although data-scale is 2, and the border keeps the order of data-slice.
  EXPECT_EQ(skeleton->sprites[0]->size, Vec2(8, 8));
  EXPECT_THAT(skeleton->sprites[0]->border, FieldsAre(1, 2, 3, 4));

  // The theme's own bundle was packed, yet it has no row in this list.
  EXPECT_EQ(AsText(output->ServerFiles().at("DownloadList.csv")),
            "index,assetBundleName\nint,string\n1,csvdata\n2,thema/listbg\n");
}

TEST_F(PackTest, TextsAreMergedIntoNineLanguages) {
  // Parses a table with the game's own CSV loader into rows of cells.
  const auto rows = [](const Bytes* table) {
    std::vector<std::vector<std::string>> lines;
    Melvo::CSVLoaderBase loader;
    loader.callback = [&](Melvo::CSVFields cells) { lines.emplace_back(cells.begin(), cells.end()); };
    loader.Load(AsText(*table));
    return lines;
  };
  const auto output = Pack();
  const std::string english = "Say \"hi\", {0}";
  // Ten cells are the key and nine languages. The sources have four languages, and the other five
  // take the English text. The single-quoted source cell, which holds a comma and double quotes,
  // must come back as one cell.
  EXPECT_THAT(rows(output->FindBundled("CSVData/Language.csv")),
              ElementsAre(SizeIs(10), SizeIs(10), Contains("확인"),
                          ElementsAre("SAY", "{0}요", english, english, "说{0}", "說{0}", english, english,
                                      english, english)));
  // The built-in table holds only the texts of builtin.csv, so SAY is missing and three rows
  // remain.
  EXPECT_THAT(rows(output->FindResource("CSVData/Language.csv")), ElementsAre(_, _, Contains("확인")));
}

// Both Chinese scripts set an aside, such as the cause behind a message, in full-width brackets.
TEST(GameTexts, TheChineseTextsUseFullWidthBrackets) {
  // Counts the cells checked, so that the test cannot pass by finding no files.
  int read = 0;
  for (const std::string& name : ListFiles(testing_support::SourceDir() / "assets/texts")) {
    Melvo::CSVLoaderBase loader;
    loader.callback = [&](Melvo::CSVFields cells) {
      // Columns 3 and 4 are the two Chinese ones, after the key, Korean and English. The bound
      // keeps a shorter row from being read past its end.
      for (std::size_t column = 3; column < std::min<std::size_t>(cells.size(), 5); ++column) {
        EXPECT_EQ(cells[column].find_first_of("()"), std::string_view::npos) << name << " " << cells[0];
        ++read;
      }
    };
    loader.Load(AsText(ReadFile(testing_support::SourceDir() / "assets/texts" / name, kAnySize).value()));
  }
  EXPECT_GT(read, 100);
}

TEST_F(PackTest, TheSameSourcesGiveTheSameBytesWhateverTheCacheHolds) {
  const auto folder = dataFolder.Path() / "server";
  // Publish answers how many files it had to change: all 8 for a new folder, none when the same
  // bytes come again.
  const auto publish = [&] { return Publish(MakeServerFolder(*Pack(), kKey), folder); };
  EXPECT_EQ(publish(), 8);
  EXPECT_EQ(publish(), 0);
  // Damages every cache entry by forcing it to 50 bytes. The packer must notice and make the
  // content anew, not pass the damage on.
  for (const std::string& entry : ListFiles(cacheFolder))
    std::filesystem::resize_file(cacheFolder / entry, 50);
  EXPECT_EQ(publish(), 0);

  sources["bundles/Thema/ListBg/box_sea.svg"] = Svg(R"(width="2" height="2")", "green");
  // A new colour may leave the packed size as it was, and then the size list does not change.
  EXPECT_THAT(publish(), AnyOf(2, 3)) << "the bundle, the manifest and perhaps the size list";
  // This was the only picture of its bundle, so the bundle's file must go from the server folder
  // as well.
  sources.erase("bundles/Thema/ListBg/box_sea.svg");
  publish();
  EXPECT_FALSE(FileExists(folder / "thema/listbg"));
}

TEST_F(PackTest, AFaultNamesItsFileAndLine) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"texts/z.csv", kTextHeader + "\nOK,a,b,c,d", "z.csv:3: OK is already in builtin.csv:2"},
      {"texts/z.csv", kTextHeader + "A,a,b,c,d,e", "z.csv:2: has 6 cells"},
      {"texts/z.csv", kTextHeader + "A,,b,c,d", "z.csv:2: the Korean cell is empty"},
      {"texts/z.csv", kTextHeader + "A,a,{0},{0},{0}", "z.csv:2: the Korean cell has other placeholders"},
      {"texts/z.csv", "Key,English\n", "z.csv:1: the header"},
      {"tables/T.csv", "A,B\nint,int\n1,\"2,3", "T.csv:3: has 1 cells"},
      {"server/PreferenceData.csv", "Key,Value\ns,s\nA,1\nA,2", "PreferenceData.csv: The key of line 4"},
      {"art/ui/x.svg", Svg(R"(width="2cm" height="2")"), "x.svg: width"},
      {"art/ui/x.svg", Svg(R"(width="2" height="2" data-slice="2 0 1 0")"), "x.svg: the borders"},
      {"art/ui/x.svg", R"(<svg width="2" height="2"><g></svg>)", "x.svg: "},
      {"skeletons/s.json", "{", "s.json: "},
      {"skeletons/s.json", R"({"bones": {"a": {"sprite": "ui/gone"}}, "animations": {}})",
       "s.json: there is no sprite ui/gone"},
      {"bundles/Thema/loose.txt", "", "lies in no bundle"},
  };
  // Every case starts again from the whole sources, so a fault cannot hide behind that of the case
  // before.
  const auto sound = sources;
  for (const auto& [name, text, message] : cases) {
    sources = sound;
    sources[name] = text;
    EXPECT_THAT([&] { Pack(); }, ThrowsMessage<PackError>(HasSubstr(message)));
  }
}

TEST(AtlasLayout, RectanglesStayOnTheirPagesAndApart) {
  // The fixed seed gives the same rectangles on every run.
  std::mt19937 random(4);
  std::vector<Extent> rectangles(200);
  for (Extent& rectangle : rectangles) rectangle = {int(1 + random() % 500), int(1 + random() % 500)};
  // One rectangle six times as tall as the tallest of the others can be.
  rectangles.push_back({10, 3000});
  const AtlasLayout layout = AtlasLayout::Of(rectangles);
  EXPECT_LE(layout.pages.size(), 5);

  for (std::size_t i = 0; i < rectangles.size(); ++i) {
    const auto [page, x, y] = layout.places[i];
    const int right = x + rectangles[i].width, bottom = y + rectangles[i].height;
    EXPECT_TRUE(right <= layout.pages[page].width && bottom <= layout.pages[page].height);
    for (std::size_t j = 0; j < i; ++j) {
      const AtlasLayout::Place other = layout.places[j];
      // Two rectangles are apart when they lie on different pages or when one ends before the
      // other begins, across or down. Edges that touch are allowed.
      EXPECT_TRUE(other.page != page || other.x >= right || other.y >= bottom ||
                  other.x + rectangles[j].width <= x || other.y + rectangles[j].height <= y);
    }
  }
}

}  // namespace
}  // namespace content_tool
