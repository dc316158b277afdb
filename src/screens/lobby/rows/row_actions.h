#pragma once

#include <string_view>

#include "app/prelude.h"

// What the buttons of all three song lists do alike.
namespace Melvo {

class SongCard;
class TableViewBase;

// The scroll position of a list's beginning.
inline constexpr float kListTop = 1;

// So that the lobby comes back to it after the run.
void RememberListPlace(const TableViewBase& list);
void PlayFromList(const TableViewBase& list, int musicIndex, std::string_view location);

// Saves the like and shows it on the card. False when it was refused, and nothing has changed.
bool SetLike(const SongCard& card, int musicIndex, bool isLike);
void ToggleLike(const SongCard& card, int musicIndex);

// Shows a rewarded advertisement, loading one first if need be. `rewarded` runs if it was watched to its end.
void WatchAdvertisement(Action rewarded);
// The same, to count one advertisement for a secret song.
void WatchSecretBoxAdvertisement(int musicIndex, Action counted);

}  // namespace Melvo
