/*
 * Fills a card's pieces from a song's record and the player's progress. Show writes the texts,
 * then the pictures, points and like mark, and last restarts the decorations. Optional pieces are
 * tested before use, while the three texts must be linked.
 */
#include "screens/common/songs/song_card.h"

#include "data/rules/music_thema_info_utility.h"
#include "data/state/data_manager.h"
#include "fx/skeletal_anim_utility.h"

namespace Melvo {

bool IsSpecialSong(const MusicInfoCSVData& song) {
  return song.OptionType == MusicOptionType::Special_Highlight_Inactive ||
         song.OptionType == MusicOptionType::Special_Highlight_Active;
}

void SongCard::Show(const MusicInfoCSVData& song) {
  // A special song with stage 4 reads "S4", and a negative stage number reads "S0". Other songs
  // show their number as it is.
  _musicIndexText->SetText(IsSpecialSong(song) ? fmt::format("S{0}", std::max(song.StageNum, 0))
                                               : std::to_string(song.StageNum));
  _musicTitleText->SetText(song.Title());
  _musicArtistText->SetText(song.Artist());
  ShowPictures(song);

  const auto* progress = DataManager::MusicInfo().GetMusicInfo(song.Index);
  // Hidden points are passed over, since the glint that Show starts would not outlast hiding.
  // `progress` can be null here, which ShowLike below takes as not liked.
  if (_points && _points->GetNode().IsActiveInHierarchy()) _points->Show(progress);
  ShowLike(progress && progress->IsLike);

  for (SkeletonGraphic* decoration : _syncAnimationObjects) {
    if (!decoration->GetNode().IsActiveInHierarchy()) continue;
    SkeletalAnimUtility::SetAnimation(decoration, 0, "idle", true);
    SkeletalAnimUtility::AnimationSync(decoration);
  }
}

void SongCard::ShowPictures(const MusicInfoCSVData& song) const {
  if (_listBgImage) {
    if (SpritePtr picture = MusicThemaInfoUtility::LoadThemaListBgSprite(song.ThemaIndex)) {
      _listBgImage->sprite = std::move(picture);
    }
  }
  if (_instrumentIcon) {
    // The cast turns a negative value into a huge one, so the single comparison below rejects both
    // ends of the range.
    const auto instrument = static_cast<std::size_t>(song.instrumentType);
    const bool hasIcon = instrument < _instrumentIconArray.size();
    if (hasIcon) _instrumentIcon->sprite = _instrumentIconArray[instrument];
    // A recycled row would otherwise keep the last song's icon.
    _instrumentIcon->SetEnabled(hasIcon);
  }
}

void SongCard::ShowLike(bool isLike) const {
  if (_bookMarkOn) _bookMarkOn->SetActive(isLike);
}

void SongCard::ShowBox(std::string_view state) const {
  SkeletalAnimUtility::SetAnimation(_secretBox, 0, state, true);
}

}  // namespace Melvo
