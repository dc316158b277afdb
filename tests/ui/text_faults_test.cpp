/*
 * Puts sample texts into a box of 300 by 40 and checks that TextFaults names the one fault each
 * has, or returns an empty list for a text that is right.
 */
#include "support/text_faults.h"

#include "support/controls_test.h"
#include "ui/text/common_text.h"

namespace Melvo::UI {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TextFaultsTest : public testing_support::ControlsTest {};

// The journeys rely on this check to see faults; each text here has one, or none.
TEST_F(TextFaultsTest, FindsEachWayThatATextFailsItsReader) {
  // CONFIRM could be an ordinary word; in its case _language holds the same string, and the text
  // is reported as a key.
  const struct {
    const char* text;
    std::function<void(CommonText&)> dress;
    const char* fault;  // none: the text is right
  } kCases[] = {
      {"Play", {}, nullptr},
      {"레벨 {0}에 열려요", {}, nullptr},
      {"A rather long title for a song", [](CommonText& text) { text.wrap = false; },
       "spills out of its 300x40"},
      {"A rather long title for a song", [](CommonText& text) { text.bestFit = true; }, "below 24"},
      {"RESULT_SCORE", {}, "shows a key"},
      {"Best NEW_RECORD", {}, "shows a key"},
      {"CONFIRM", [](CommonText& text) { text._language = "CONFIRM"; }, "shows a key"},
      {"Options\uE000", {}, "no font has"},
      {"A rather long title, 아주 긴 제목", [](CommonText& text) { text._ellipsisMode = true; }, "cut off"},
  };
  for (const auto& [shown, dress, fault] : kCases) {
    auto& text = Put<CommonText>(canvas, {0, 0}, {300, 40}, [&](CommonText& made) {
      made._useCurrentFont = true;
      made.fontSize = 32;
      // Best fit may shrink the text towards 12, which leaves room to fall below the 24 named in
      // that case.
      made.minFontSize = 12;
      // Calling an empty std::function would throw.
      if (dress) dress(made);
    });
    text.SetText(shown);
    if (fault) {
      // A single matcher also demands that no second fault is reported.
      EXPECT_THAT(testing_support::TextFaults(text), ElementsAre(HasSubstr(fault))) << shown;
    } else {
      EXPECT_THAT(testing_support::TextFaults(text), IsEmpty()) << shown;
    }
  }
}

}  // namespace
}  // namespace Melvo::UI
