/*
 * Builds the resource paths of one numbered skin and loads its pictures into a NoteSkinGroup,
 * which is returned by value. Loading does not touch SelectNoteSkinGroup, so a new set counts as
 * in use once the caller has stored it there.
 */
#include "play/tiles/skin_utility.h"

#include "content/resource_load.h"

namespace Melvo {

SpritePtr SkinUtility::LoadSkinSprite(std::string_view file, int index) {
  return ResourceLoad::Load<Sprite>(fmt::format("GameMode/Note/Skin_{}/{}", index, file));
}

SkinUtility::NoteSkinGroup SkinUtility::LoadNoteSkinGroup(int index) {
  constexpr int kHitFrames = 4;
  const auto load = [index](std::string_view file) { return LoadSkinSprite(file, index); };
  // Frame numbers start at 1 and have two digits: the third hit frame of ShortNote in skin 2 is
  // GameMode/Note/Skin_2/ShortNote_sucess_03. The spelling "sucess" is part of the path.
  const auto withHitFrames = [&](std::string_view file) {
    TapNoteSkinInfo info{load(file), {}};
    for (int frame = 1; frame <= kHitFrames; ++frame) {
      info.NoteBase_SuccessAni.push_back(load(fmt::format("{}_sucess_{:02}", file, frame)));
    }
    return info;
  };

  return {.Index = index,
          .TapNoteInfo = withHitFrames("ShortNote"),
          .LongNoteInfo = {.NoteBase_Start = load("LongNote_start"),
                           .NoteBaseTop_Normal = load("LongNote_top"),
                           .NoteBaseCenter_Normal = load("LongNote"),
                           .NoteBaseBottom_Normal = load("LongNote_bottom"),
                           .NoteBaseTop_Success = load("LongNote_sucess_top"),
                           .NoteBaseCenter_Success = load("LongNote_sucess"),
                           .NoteBaseBottom_Success = load("LongNote_sucess_bottom"),
                           .NotePressTop = load("LongNote_touch_top"),
                           .NotePressCenter = load("LongNote_touch"),
                           .NotePressBottom = load("LongNote_touch_bottom")},
          .StartNoteInfo = withHitFrames("ShortNote_start"),
          .MissNoteInfo = {load("ShortNote_miss")},
          .BonusNoteInfo = {load("BonusNote")}};
}

bool SkinUtility::IsChangedNoteSkin() const {
  // With no set held, the choice is compared with DefaultSkinIndex. Choosing 2 while set 0 is held
  // gives true, until a set whose Index is 2 is stored.
  return SelectSkinIndex != (SelectNoteSkinGroup ? SelectNoteSkinGroup->Index : DefaultSkinIndex);
}

}  // namespace Melvo
