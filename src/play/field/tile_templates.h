/*
 * Each function dresses an empty node as one kind of tile, ready for play.
 */
#pragma once

#include "app/prelude.h"

namespace Melvo::Mode::Zirize {

void BuildStartNote(Node& root);
void BuildTapNote(Node& root);
void BuildLongNote(Node& root);
void BuildMissNote(Node& root);
void BuildBonusNote(Node& root);
void BuildBonusBoxNote(Node& root);

}  // namespace Melvo::Mode::Zirize
