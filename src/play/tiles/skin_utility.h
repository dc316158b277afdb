#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/prelude.h"
#include "engine/graphics/sprite.h"

namespace Melvo {

// Numbered sets of pictures that re-dress the tiles, through their SetSkin. A picture that a set lacks is
// null, and leaves the tile's own in place.
struct SkinUtility {
  struct TapNoteSkinInfo {
    SpritePtr NoteBase_Normal;
    std::vector<SpritePtr> NoteBase_SuccessAni;
  };
  using StartNoteSkinInfo = TapNoteSkinInfo;

  struct LongNoteSkinInfo {
    SpritePtr NoteBase_Start;
    SpritePtr NoteBaseTop_Normal, NoteBaseCenter_Normal, NoteBaseBottom_Normal;
    SpritePtr NoteBaseTop_Success, NoteBaseCenter_Success, NoteBaseBottom_Success;
    SpritePtr NotePressTop, NotePressCenter, NotePressBottom;
  };

  struct MissNoteSkinInfo {
    SpritePtr NoteBase_Normal;
  };
  using BonusNoteSkinInfo = MissNoteSkinInfo;

  struct NoteSkinGroup {
    int Index = 0;
    TapNoteSkinInfo TapNoteInfo;
    LongNoteSkinInfo LongNoteInfo;
    StartNoteSkinInfo StartNoteInfo;
    MissNoteSkinInfo MissNoteInfo;
    BonusNoteSkinInfo BonusNoteInfo;
  };

  static SkinUtility& Instance() { return Service<SkinUtility>(); }
  static NoteSkinGroup LoadNoteSkinGroup(int index);
  static SpritePtr LoadSkinSprite(std::string_view file, int index);

  // Whether the chosen skin is another than the one in use.
  bool IsChangedNoteSkin() const;

  int DefaultSkinIndex = 0;  // in use while no set is held
  int SelectSkinIndex = 0;
  std::optional<NoteSkinGroup> SelectNoteSkinGroup;
};

}  // namespace Melvo
