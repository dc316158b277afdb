/*
 * Tests how bytes are kept on disk and read back: asset bundles, whole-file replacement, bounded
 * reads, appends, preferences and JSON records. The file tests work on the real file system in the
 * fixture's data folder, with links, pipes and size limits standing in the way. Writing functions
 * return an error code that is false on success, hence the many ASSERT_FALSE lines in the setup.
 * Damaged input comes from mutating good data with a fixed seed.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "engine/assets/bundle.h"
#include "engine/assets/files.h"
#include "engine/assets/json_record.h"
#include "engine/assets/preferences.h"
#include "engine/assets/text_asset.h"
#include "support/engine_test.h"
#include "support/mutate.h"

namespace engine {
namespace {

using namespace ::testing;

using AssetsTest = testing_support::EngineTest;

// Each entry has a purpose: a name with capitals, an asset without bytes, and a text that begins
// with a UTF-8 byte order mark, which TextAsset has to drop.
const std::map<std::string, Bytes> kAssets = {
    {"Art/Star.png", ToBytes("star")}, {"empty.txt", {}}, {"notes.txt", ToBytes("\xEF\xBB\xBFhello")}};

// Its loader throws for any content but "star", which shows what Load does with an exception.
struct Picky {
  static std::shared_ptr<Picky> Load(AssetSource& source, std::string_view name) {
    if (source.Read(name) != ToBytes("star")) throw std::runtime_error("no star");
    return std::make_shared<Picky>();
  }
};

TEST_F(AssetsTest, ABundleFindsAndSharesItsAssets) {
  const auto bundle = Bundle::FromMemory(Bundle::Write(kAssets, "Root/"));
  EXPECT_THAT(bundle->Names(), ElementsAre("root/art/star.png", "root/empty.txt", "root/notes.txt"));
  // Case is ignored, and both the "Root/" prefix and the extension may be left out.
  for (const char* name : {"ROOT/art/star.png", "Root/Art/Star", "art/star"}) {
    EXPECT_EQ(bundle->Read(name), ToBytes("star")) << name;
  }
  // An empty asset is found and has no bytes, unlike an absent one, which gives no value. A wrong
  // extension is not ignored: star.ogg does not find star.png.
  EXPECT_EQ(bundle->Read("empty"), Bytes());
  EXPECT_FALSE(bundle->Read("art/star.ogg"));
  EXPECT_THAT(Bundle::FromMemory(Bundle::Write({}))->Names(), IsEmpty());

  // Weak pointers own nothing, so they tell who does: the bundle keeps the Picky alive, while the
  // TextAsset is gone as soon as the returned pointer is.
  const std::weak_ptr<Picky> kept = bundle->Load<Picky>("art/star");
  const std::weak_ptr<TextAsset> freed = bundle->Load<TextAsset>("notes");
  EXPECT_TRUE(!kept.expired() && freed.expired());
  // The same object comes back, even when the name is spelled in another case.
  EXPECT_EQ(bundle->Load<Picky>("ART/STAR"), kept.lock());
  EXPECT_EQ(bundle->Load<TextAsset>("notes")->text, "hello");
  // The loader's exception does not reach the caller: it gets null, and the message goes to the
  // log.
  EXPECT_EQ(bundle->Load<Picky>("notes"), nullptr);
  EXPECT_TRUE(Logged("no star"));
}

TEST_F(AssetsTest, ADamagedBundleNeverGivesOtherBytes) {
  const Bytes whole = Bundle::Write(kAssets);
  std::mt19937 random(2);
  int intact = 0;
  for (int round = 0; round < 5000; ++round) {
    const auto bundle = Bundle::FromMemory(ToBytes(testing_support::Mutate(AsText(whole), random)));
    // Three outcomes are allowed: the bundle does not open, the asset cannot be read, or its bytes
    // are exactly the right ones.
    const std::optional<Bytes> star = bundle ? bundle->Read("art/star.png") : std::nullopt;
    if (!star) continue;
    EXPECT_EQ(*star, ToBytes("star"));
    ++intact;
  }
  // Without a single intact round the loop would have compared nothing and passed all the same.
  EXPECT_GT(intact, 0);
}

TEST_F(AssetsTest, AFileIsReplacedWholeOrNotAtAll) {
  const auto file = dataFolder.Path() / "new folder/file";
  using enum FileStep;
  for (const FileStep failing : {MakeFolder, Create, Write, Sync, Rename, SyncFolder}) {
    // A fresh FileReplacer has no injected failure, whereas the shared service still carries the
    // one from the round before. That is why the old content can be put back here.
    ASSERT_FALSE(FileReplacer().Replace(file, AsBytes("the old content")));
    Service<FileReplacer>().injectFailure = [&](FileStep step, const auto&) { return step == failing; };
    std::filesystem::path culprit;
    EXPECT_EQ(ReplaceFile(file, AsBytes("the new"), &culprit), std::errc::no_space_on_device);
    // The two folder steps blame the parent folder, the other four the file itself.
    EXPECT_EQ(culprit, failing == MakeFolder || failing == SyncFolder ? file.parent_path() : file);
    // When syncing the folder fails, the rename has already happened, so an error is reported
    // although the new content is in place.
    EXPECT_EQ(ReadFile(file, kAnySize), ToBytes(failing == SyncFolder ? "the new" : "the old content"));
    // A leftover temporary file would show up in this list.
    EXPECT_THAT(ListFiles(dataFolder.Path()), ElementsAre("new folder/file"));
  }
  // The parent of this path is a regular file, so no folder can be made there.
  EXPECT_TRUE(FileReplacer().Replace(file / "below a file", {}));
  EXPECT_FALSE(ReadFile(file.parent_path(), kAnySize));
}

// What stands in the way is named, not the file that it keeps from being replaced.
TEST_F(AssetsTest, AFolderInTheWayOfAReplacementIsNamedAndKept) {
  // The new content is first written next to the target under the name with ".tmp" added, so a
  // folder of that name blocks the save.
  const std::filesystem::path file = dataFolder.Path() / "preferences.json",
                              temporary = file.string() + ".tmp";
  std::filesystem::create_directory(temporary);
  Prefs().SetInt("language", 3);
  Prefs().Save();
  EXPECT_TRUE(Logged(fmt::format("Cannot save {}: {}: Is a directory", file.string(), temporary.string())));
  EXPECT_TRUE(std::filesystem::is_directory(temporary));
  // When the culprit is the file itself, the text leaves out the path, since the message around it
  // already names it.
  EXPECT_EQ(ReplaceErrorText(std::make_error_code(std::errc::is_a_directory), file, file), "Is a directory");
}

TEST_F(AssetsTest, AReadNeverWaitsAndTellsWhyItFailed) {
  const std::filesystem::path folder = dataFolder.Path();
  ASSERT_FALSE(ReplaceFile(folder / "file", AsBytes("content")));
  std::filesystem::create_symlink("file", folder / "link");
  std::filesystem::create_directory(folder / "folder");
  // Opening a pipe that has no writer normally blocks, so a read that waited would hang the test
  // here.
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  const struct {
    const char* name;
    std::error_code error;
    // True when nothing can exist at the path, which includes a path that continues below a
    // regular file.
    bool missing;
  } kCases[] = {
      {"file", {}, false},
      {"link", {}, false},
      {"none", std::make_error_code(std::errc::no_such_file_or_directory), true},
      {"file/below", std::make_error_code(std::errc::not_a_directory), true},
      {"folder", std::make_error_code(std::errc::is_a_directory), false},
      {"pipe", NotARegularFile(), false},
      {"/dev/zero", NotARegularFile(), false},
  };
  for (const auto& [name, expected, missing] : kCases) {
    SCOPED_TRACE(name);
    std::error_code error;
    // Joining with an absolute path drops the left side, so "/dev/zero" is the device itself,
    // whose content never ends.
    const Bytes content = ReadFile(folder / name, error, kAnySize);
    EXPECT_EQ(error, expected);
    EXPECT_EQ(IsMissing(error), missing);
    // An error code converts to true when it is set, so each failure must come with no bytes.
    EXPECT_EQ(AsText(content), expected ? "" : "content");
  }
  EXPECT_EQ(NotARegularFile().message(), "Not a regular file");
}

TEST_F(AssetsTest, NoWriteGoesThroughALinkOrIntoAPipe) {
  const std::filesystem::path folder = dataFolder.Path(), outside = folder / "outside";
  ASSERT_FALSE(ReplaceFile(outside, AsBytes("theirs")));
  // This link sits exactly where the replacement puts its temporary file. Writing through it would
  // overwrite "outside".
  std::filesystem::create_symlink(outside, folder / "replaced.tmp");
  std::filesystem::create_symlink(outside, folder / "journal");
  // The target does not exist yet, so an open that followed the link would create "made".
  std::filesystem::create_symlink(folder / "made", folder / "new journal");
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);

  // This succeeds because the link at the temporary name is removed and not written through, as
  // the checks further down confirm.
  ASSERT_FALSE(ReplaceFile(folder / "replaced", AsBytes("ours")));
  EXPECT_EQ(ReadFile(folder / "replaced", kAnySize), ToBytes("ours"));
  std::uintmax_t size = 0;
  EXPECT_EQ(AppendToFile(folder / "journal", AsBytes("ours"), size),
            std::errc::too_many_symbolic_link_levels);
  EXPECT_EQ(AppendToFile(folder / "new journal", AsBytes("ours"), size),
            std::errc::too_many_symbolic_link_levels);
  EXPECT_EQ(AppendToFile(folder / "pipe", AsBytes("ours"), size), std::errc::no_such_device_or_address);
  // With no reader, opening the pipe for writing without waiting fails by itself. Once a reader
  // exists the open can succeed, so only a look at the file's type can refuse it.
  const int reader = open((folder / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
  EXPECT_EQ(AppendToFile(folder / "pipe", AsBytes("ours"), size), NotARegularFile());
  close(reader);
  EXPECT_EQ(ReadFile(outside, kAnySize), ToBytes("theirs"));
  EXPECT_FALSE(std::filesystem::exists(folder / "made"));
  // symlink_status looks at the link itself. A plain exists would follow it and report on its
  // target.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder / "replaced.tmp")));

  for (const char* line : {"one\n", "two\n"})
    ASSERT_FALSE(AppendToFile(folder / "lines", AsBytes(line), size));
  EXPECT_EQ(ReadFile(folder / "lines", kAnySize), ToBytes("one\ntwo\n"));
  // The size handed back is that of the whole file after the append: two lines of four bytes make
  // 8.
  EXPECT_EQ(size, 8u);
}

// Every read names its bound, so that a new reader of the data folder cannot forget one.
template <class Path>
concept ReadsWholeFiles = requires(Path path) {
  // The call depends on the template parameter, so a call that does not compile makes the concept
  // false instead of stopping the build.
  ReadFile(path);
};
template <class Path>
concept ReadsWholeFilesWithTheirErrors = requires(Path path, std::error_code& error) {
  ReadFile(path, error);
};
// A ReadFile that could be called without a bound, for instance through a default argument, would
// stop the build here.
static_assert(!ReadsWholeFiles<std::filesystem::path> &&
              !ReadsWholeFilesWithTheirErrors<std::filesystem::path>);

TEST_F(AssetsTest, AReadStopsAtItsBoundBeforeReadingAnything) {
  const std::filesystem::path file = dataFolder.Path() / "file";
  ASSERT_FALSE(ReplaceFile(file, AsBytes("0123456789")));
  // Long enough to notice, if it were read, and cheap to refuse or to read the end of.
  const std::filesystem::path huge = dataFolder.Path() / "huge";
  ASSERT_FALSE(ReplaceFile(huge, AsBytes("start")));
  // Growing the file fills it with zeros up to 268,435,456 bytes, and the append then puts "end"
  // behind them.
  std::filesystem::resize_file(huge, std::uintmax_t{256} << 20);
  std::uintmax_t size = 0;
  ASSERT_FALSE(AppendToFile(huge, AsBytes("end"), size));

  std::error_code error;
  // The bound is inclusive: ten bytes pass with a bound of 10. With 9 the read is refused outright
  // and not cut short.
  EXPECT_EQ(ReadFile(file, error, 10), ToBytes("0123456789"));
  EXPECT_FALSE(error);
  EXPECT_EQ(ReadFile(file, error, 9), Bytes());
  EXPECT_EQ(error, std::errc::file_too_large);
  EXPECT_EQ(ReadFile(huge, error, 1 << 20), Bytes());
  EXPECT_EQ(error, std::errc::file_too_large);
  EXPECT_FALSE(ReadFile(huge, 1 << 20));

  const struct {
    std::uintmax_t most;
    const char* tail;
  } kTails[] = {{0, ""}, {3, "789"}, {10, "0123456789"}, {100, "0123456789"}};
  // A tail longer than the file gives the whole file, and a tail of 0 gives nothing. Neither is an
  // error.
  for (const auto& [most, tail] : kTails) {
    EXPECT_EQ(AsText(ReadFileTail(file, most, error)), tail) << most;
    EXPECT_FALSE(error);
  }
  const Bytes end = ReadFileTail(huge, 6, error);
  // The last six bytes are three zeros from the resize and then "end". The length is given because
  // a view made from the literal alone would end at its first zero.
  EXPECT_EQ(AsText(end), std::string_view("\0\0\0end", 6));
  EXPECT_EQ(ReadFileTail(dataFolder.Path(), 6, error), Bytes());
  EXPECT_EQ(error, std::errc::is_a_directory);
}

TEST_F(AssetsTest, AnAppendThatFailsLeavesTheFileAsItWas) {
  const std::filesystem::path journal = dataFolder.Path() / "journal";
  std::uintmax_t size = 0;
  ASSERT_FALSE(AppendToFile(journal, AsBytes("{\"one\": 1}\n"), size));
  // A limit on the file's size fails a write part of the way through, as a disk that fills up does.
  struct rlimit before;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  // By default this signal ends the process. Ignored, it lets the write fail with an error code
  // instead.
  const auto kept = signal(SIGXFSZ, SIG_IGN);
  struct rlimit tight = before;
  // The first line is 11 bytes long, so the limit is 15: four bytes of the next line fit before
  // writing fails.
  tight.rlim_cur = size + 4;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  const std::error_code error = AppendToFile(journal, AsBytes("{\"two\": 2}\n"), size);
  // Lifted before any check, since the limit holds for every file that the process writes.
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, kept);

  EXPECT_EQ(error, std::errc::file_too_large);
  EXPECT_EQ(ReadFile(journal, kAnySize), ToBytes("{\"one\": 1}\n"));
  // Had the four bytes stayed, this line would continue a torn one instead of starting its own.
  ASSERT_FALSE(AppendToFile(journal, AsBytes("{\"three\": 3}\n"), size));
  EXPECT_EQ(ReadFile(journal, kAnySize), ToBytes("{\"one\": 1}\n{\"three\": 3}\n"));
}

TEST_F(AssetsTest, PreferencesAreSavedOnPauseAndOnQuit) {
  const auto file = dataFolder.Path() / "preferences.json";
  // Unreadable JSON in the file must not keep later values from being saved.
  ASSERT_FALSE(ReplaceFile(file, AsBytes("{damaged")));
  Prefs().SetFloat("volume", 1);
  Prefs().SetInt("language", 0);
  runtime->SetInBackground(true);
  // A second Preferences object reads the file afresh, so this proves that the value is on disk
  // and not just in memory.
  EXPECT_EQ(Preferences(file).GetFloat("volume"), 1);

  Prefs().SetString("name", "기타");
  runtime->Quit();
  Frames();
  Restart();
  EXPECT_EQ(Prefs().GetString("name"), "기타");
  // A stored 0 is a value and wins over the default of 9.
  EXPECT_EQ(Prefs().GetInt("language", 9), 0);
  // The volume was stored as a float, and asking for it as an integer gives the default.
  EXPECT_EQ(Prefs().GetInt("volume", 9), 9);
}

TEST_F(AssetsTest, PreferencesPastTheirBoundAreDamagedAndTheLogSaysWhy) {
  const auto file = dataFolder.Path() / "preferences.json";
  for (const std::uintmax_t size : {Preferences::kMostFileBytes, Preferences::kMostFileBytes + 1}) {
    SCOPED_TRACE(size);
    std::string text = R"({"language": 3})";
    // Trailing spaces leave the JSON valid, so the size alone decides between the two rounds.
    text.resize(size, ' ');
    ASSERT_FALSE(ReplaceFile(file, AsBytes(text)));
    // Otherwise a line logged in an earlier round could answer for this one.
    consoleLines.clear();
    const bool over = size > Preferences::kMostFileBytes;
    EXPECT_EQ(Preferences(file).GetInt("language", 9), over ? 9 : 3);
    EXPECT_EQ(Logged(file.string() + " is not read, and the options start afresh: File too large"), over);
  }
}

// Not zero, so that a written Tap can be told from the default.
enum class Kind { Tap = 2 };

struct Part {
  Kind kind{};
  float volume = 0;

  bool operator==(const Part&) const = default;
  // Pairs each JSON name with a member. The order here is the order of writing, and the names may
  // differ from those of the members.
  static auto JsonKeys() {
    return std::tuple{JsonKey{"Kind", &Part::kind}, JsonKey{"Volume", &Part::volume}};
  }
};

struct Whole {
  std::int64_t time = 0;
  // Not zero, so that a test can tell a count left alone from one read as 0.
  int count = -1;
  bool on = false;
  std::optional<std::string> text;
  std::vector<Part> parts;

  bool operator==(const Whole&) const = default;
  static auto JsonKeys() {
    return std::tuple{JsonKey{"time", &Whole::time}, JsonKey{"count", &Whole::count},
                      JsonKey{"on", &Whole::on}, JsonKey{"text", &Whole::text},
                      JsonKey{"parts", &Whole::parts}};
  }
};

// The time is far beyond what a double holds exactly, so a detour through floating point would
// change it. The text needs escapes for its quotes and newline, and the second part has only
// default values.
const Whole kWhole{INT64_MIN + 1, 3, true, "\"기타\"\n", {{Kind::Tap, 0.1f}, {}}};

TEST(JsonRecord, WritesKeysInOrderAndReadsThemBack) {
  EXPECT_EQ(ToJson(kWhole), R"({"time":-9223372036854775807,"count":3,"on":true,"text":"\"기타\"\n",)"
                            R"("parts":[{"Kind":2,"Volume":0.1},{"Kind":0,"Volume":0}]})");
  EXPECT_EQ(ToJson(Part{}, JsonStyle::Indented), "{\n    \"Kind\": 0,\n    \"Volume\": 0\n}");
  EXPECT_EQ(FromJson<Whole>(ToJson(kWhole, JsonStyle::Indented)), kWhole);
  // Unknown keys are skipped, null leaves count at its default of -1, and 2.0 is taken as an
  // integer because it has no fraction.
  EXPECT_EQ(FromJson<Whole>(R"({"unknown": [1], "count": null, "time": 2.0})"), Whole{.time = 2});
}

TEST(JsonRecord, RefusesWhatDoesNotFit) {
  // Among these are 2147483648, one more than an int holds, and 0.5, which would lose its
  // fraction. One unfit value refuses the whole record, even deep inside a list.
  for (const char* text :
       {"", "null", "[]", "{", R"({"count": "3"})", R"({"count": 2147483648})", R"({"count": 0.5})",
        R"({"time": 1e30})", R"({"on": 1})", R"({"parts": {}})", R"({"parts": [3]})"}) {
    EXPECT_FALSE(FromJson<Whole>(text)) << text;
  }
  // A parser that called itself for each bracket without a limit could run out of stack here.
  EXPECT_FALSE(FromJson<Whole>(std::string(100'000, '[')));

  std::mt19937 random(3);
  for (int round = 0; round < 5000; ++round) {
    const auto read = FromJson<Whole>(testing_support::Mutate(ToJson(kWhole), random));
    // Mutated text may still be valid, but whatever is accepted must survive being written and
    // read again.
    EXPECT_TRUE(!read || FromJson<Whole>(ToJson(*read)));
  }
}

}  // namespace
}  // namespace engine
