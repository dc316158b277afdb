#pragma once

#include <vector>

#include "data/tables/csv_records.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/text.h"
#include "screens/common/songs/song_points.h"

namespace Melvo {

// A song as any list shows it. A card has only those of the optional pieces that it needs.
class SongCard : public Component {
 public:
  Link<Text> _musicIndexText;
  Link<Text> _musicTitleText;
  Link<Text> _musicArtistText;

  Ref<Image> _listBgImage;  // the theme's picture
  Ref<SkeletonGraphic> _secretBox;
  Ref<SongPoints> _points;
  Ref<Image> _instrumentIcon;
  std::vector<SpritePtr> _instrumentIconArray;  // by InstrumentType
  Ref<Node> _bookMarkOn;
  // Decorations that move in step in all rows.
  std::vector<Ref<SkeletonGraphic>> _syncAnimationObjects;

  // Shows the song with the player's progress as it is now. The card must be on screen, with its pieces shown
  // or hidden, first.
  void Show(const MusicInfoCSVData& song);
  void ShowLike(bool isLike) const;
  // "lock", "waiting" or "open".
  void ShowBox(std::string_view state) const;

 private:
  void ShowPictures(const MusicInfoCSVData& song) const;
};

// Whether it is bought, and not reached by playing.
bool IsSpecialSong(const MusicInfoCSVData& song);

}  // namespace Melvo
