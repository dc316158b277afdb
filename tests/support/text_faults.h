#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace testing_support {

// What is wrong with a text as the player sees it: it spills out of its rectangle, it is shrunk below the
// smallest size of the look, dots or a wrap have cut it off, it shows a key in place of its words, or a
// character has no glyph. Empty when nothing is.
std::vector<std::string> TextFaults(engine::Text& text);

// Each fault of each text that is on a shown canvas now fails the test, naming the language in use.
void ExpectEveryTextToFit();

}  // namespace testing_support
