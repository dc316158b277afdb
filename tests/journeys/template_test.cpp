// The slips in templates and texts that the compiler cannot find.
#include <set>

#include "app/game_manager.h"
#include "app/network_reachability_state.h"
#include "data/rules/language_utility.h"
#include "data/tables/csv_data_manager.h"
#include "engine/assets/files.h"
#include "engine/assets/resources.h"
#include "engine/core/scheduler.h"
#include "engine/core/template_audit.h"
#include "engine/graphics/text/utf8.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "scenes/scene_controll_manager.h"
#include "services/packet/packet_manager.h"
#include "support/engine_test.h"
#include "support/journey_test.h"
#include "support/languages.h"
#include "ui/text/common_text.h"
#include "ui/text/font_utility.h"

namespace Melvo {
namespace {

using namespace testing;
using namespace testing_support;

// A key fails when LANGUAGE has no row for it, and equally when a shown language has no value or
// an empty one: a blank text counts as a missing text.
bool HasEveryLanguage(const std::string& key) {
  const auto& table = CSVDataManager::Instance().LANGUAGE;
  const auto row = table.find(key);
  return row != table.end() && std::ranges::all_of(kShownLanguages, [&](LanguageType language) {
           return !LanguageUtility::GetDescription(row->second, language).value_or("").empty();
         });
}

// PopCodePoint takes the first character off rest, which is what ends the loop. Glyph index 0
// means that a font lacks the character, so it passes if the English font or the fallback has it.
// Text of whatever language is held against this same pair.
void ExpectGlyphs(const std::string& text) {
  const FontPtr font = FontUtility::GetFontResource(LanguageType::English);
  const FontPtr fallback = Resources().Load<Font>("Font/fallback.ttc");
  for (std::string_view rest = text; !rest.empty();) {
    const char32_t character = PopCodePoint(rest);
    EXPECT_TRUE(character == '\n' || font->Find(character).index || fallback->Find(character).index)
        << fmt::format("no glyph for U+{:04X} in \"{}\"", static_cast<unsigned>(character), text);
  }
}

// A hidden label has not taken its words yet, and is given them here.
void ExpectSoundLabels(Node& root, LanguageType language) {
  root.ForEachInTree([language](Node& node) {
    auto* label = node.Get<UI::CommonText>();
    if (!label) return;
    if (!label->_language.empty()) {
      EXPECT_TRUE(HasEveryLanguage(label->_language)) << "no text " << label->_language;
      // The font follows the argument, but the words follow the language the app runs in, so the
      // caller must have launched in that same language. Both are set before Overflows is asked,
      // because the fit depends on them.
      label->font = FontUtility::GetFontResource(language);
      label->SetText(LanguageUtility::GetDescription(label->_language));
    }
    ExpectGlyphs(label->GetText());
    // A sleeping node inside a LayoutGroup has not been given its size, so an overflow would tell
    // nothing. The return leaves this one node; the walk goes on to the rest.
    const bool awaitsItsSize = !node.IsActiveInHierarchy() && node.GetInParents<LayoutGroup>();
    if (awaitsItsSize) return;
    EXPECT_FALSE(label->bestFit && label->Overflows()) << "too long even when shrunk: " << label->GetText();
  });
}

// The quoted capitals between a place that takes a key and the end of that argument.
std::set<std::string> KeysNamedIn(std::string_view source) {
  std::set<std::string> keys;
  for (const std::string_view place : {"GetDescription(", "GetDescriptionFormat(", "Localise(",
                                       "AnalyzeMessage(", ".key = ", ".titleKey = ", "_language = "}) {
    for (std::size_t at = source.find(place); at != source.npos; at = source.find(place, at + 1)) {
      // The argument ends at the first of , ; ) or }, so Localise(won ? "WIN" : "LOSE") is cut
      // before its closing bracket and yields both keys. Where no end is found, the length is more
      // than what is left, and substr stops at the end of the source.
      const std::string_view argument = source.substr(at, source.find_first_of(",;)}", at) - at);
      for (std::size_t quote = argument.find('"'); quote != argument.npos;
           quote = argument.find('"', quote + 1)) {
        const std::size_t end =
            argument.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789", quote + 1);
        // Every quote in the argument is tried as an opening one. After the closing quote of "WIN"
        // comes a space, so end is quote + 1 and nothing is taken. A text with small letters fails
        // because end does not land on a quote.
        if (end != argument.npos && end > quote + 1 && argument[end] == '"') {
          keys.emplace(argument.substr(quote + 1, end - quote - 1));
        }
      }
    }
  }
  return keys;
}

using Templates = JourneyTest;
class TemplatesInALanguage : public JourneyTest, public WithParamInterface<LanguageType> {};
INSTANTIATE_TEST_SUITE_P(All, TemplatesInALanguage, ValuesIn(kShownLanguages), NameOfLanguage());

TEST_P(TemplatesInALanguage, EverySceneAndTemplateIsWhole) {
  const TemplateAudit audit;
  options.developer = true;
  language = GetParam();
  Launch();
  Arrive("Lobby");
  // Complaints are taken out as they are checked, so that a fault is told under the name that
  // caused it and not again under those that follow.
  const auto inspect = [&](const std::string& name, Node& root) {
    SCOPED_TRACE(name);
    EXPECT_THAT(audit.Faults(), IsEmpty());
    // A missing picture, skeleton or animation is logged.
    EXPECT_THAT(std::exchange(complaints, {}), IsEmpty());
    ExpectSoundLabels(root, GetParam());
  };
  inspect("what lasts", Scenes().PersistentRoot());

  // A popup is built asleep: it may need more than an empty scene to wake.
  Node& shelf = Scenes().ActiveRoot().AddChild("Shelf");
  shelf.transform.size = kDesignSize;
  shelf.SetActive(false);
  for (const auto& [path, build] : Scenes().ObjectTemplates()) {
    Node& node = shelf.AddChild(path, build);
    inspect(path, node);
    node.DestroyNow();
  }

  for (const auto& [name, build] : Scenes().SceneTemplates()) {
    if (const SceneType type = SceneCtr().GetSceneType(name); type != SceneType::None) {
      SceneCtr().LoadScene(type, /*async=*/false);
    } else {
      Scenes().Load(name);
    }
    Steps("wait 1");
    // A scene that has moved on by itself would be inspected under the wrong name, so the test
    // stops here.
    ASSERT_EQ(Scenes().ActiveName(), name);
    inspect(name, Scenes().ActiveRoot());
  }
}

TEST_F(Templates, EveryKeyInTheSourcesHasItsTextsAndEveryTextItsGlyphs) {
  LaunchToLobby();
  std::size_t named = 0;
  for (const std::string& file : ListFiles(SourceDir() / "src")) {
    for (const std::string& key :
         KeysNamedIn(AsText(ReadFile(SourceDir() / "src" / file, kAnySize).value()))) {
      EXPECT_TRUE(HasEveryLanguage(key)) << file << " has no text for " << key;
      ++named;
    }
  }
  // Guards against a search that finds nothing, which would let the loop above pass without a
  // single check.
  EXPECT_GT(named, 0u);

  const CSVDataManager& tables = CSVDataManager::Instance();
  for (const auto& [key, row] : tables.LANGUAGE) {
    for (const LanguageType language : kShownLanguages)
      ExpectGlyphs(LanguageUtility::GetDescription(key, language));
  }
  for (const MusicInfoCSVData& song : tables.MUSICINFO) {
    ExpectGlyphs(song._titleKorean + song._artistKorean + song._titleEnglish + song._artistEnglish);
  }
}

TEST_F(Templates, TwoHundredSceneChangesLeaveNothingBehind) {
  LaunchToLobby();
  // The lobby comes last, so that it is where things are counted.
  using enum SceneType;
  const std::array round{Loading, Logo, Title, Ingame, Lobby};
  // The index starts from Loading at each call, so changes must be a multiple of five for the
  // lobby to come last: 10 and 200 both are.
  const auto countsAfter = [&](std::size_t changes) {
    for (std::size_t i = 0; i < changes; ++i) {
      SceneCtr().LoadScene(round[i % round.size()], /*async=*/false);
      Steps("wait 0.1");
    }
    Steps("wait 2");
    return std::tuple(Object::LiveCount(), Runtime::Current().Tasks().Count(), tween::RunningCount(),
                      PacketManager::Instance().OnPacketResult.Count(),
                      GameManager::NetworkState().StateChangeCallback.Count());
  };
  // Two rounds go first: what is made once and then kept is counted in both tuples, and what grows
  // with further changes makes them differ.
  const auto before = countsAfter(2 * round.size());
  EXPECT_EQ(countsAfter(200), before);
}

}  // namespace
}  // namespace Melvo
