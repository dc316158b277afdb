#pragma once

#include "play/tiles/hold_look.h"
#include "play/tiles/zirize_note_base.h"

namespace Melvo::Mode::Zirize {

// The hold tile. While it is held it plays its samples slice by slice, a slice being one row of its length.
// The press earns three points and each later slice with a sound one more. Held until its top has passed the
// finger it pays its full value; let go earlier, what it has earned.
class ZirizeLongNote : public ZirizeNoteBase {
 public:
  Link<HoldLook> _look;
  Link<Node> _scorePointer;  // where its points pop up
  float _scorePointerOffsetY = 0.5f;

  ZirizeLongNote() : ZirizeNoteBase(ZirizeNoteType::Long) {}

  // Pressed, and not paid yet.
  bool IsHeld() const { return _press && !_longEnd; }

  void StartNote(const NotePlacement& placement, const NoteTiming& timing) override;
  void SetRestart() override;
  void ReleaseWrapper() override;
  void SetSkin(const SkinUtility::NoteSkinGroup& skin) override { _look->SetSkin(skin.LongNoteInfo); }

  void InputDown(Vec2 pos) override;
  bool ValidInputUp() const override { return _press; }
  void InputUp() override;

 private:
  void SetHitAction(JudgeMent judgeMent, bool judgeMentOut) override;
  void ForgetPress();
  Task PlayAction();
  // Pays, once.
  void EndPressAction(bool success);

  int SliceCount() const { return (TickLength() + kTicksPerRow - 1) / kTicksPerRow; }
  // Null for a slice without sounds.
  const ZirizeSoundInfo* FirstSoundOf(int slice) const;
  void UpdateCenterDot(float offsetY);
  void PlayDueSlices(float heldTime);
  void PassDueDots(float heldTime);

  bool _press = false;
  bool _longEnd = false;
  int _longGetPoint = 0;
  float _touchY = 0;  // in the world
  int _nextSlice = 0;
  int _nextDotSlice = 0;
  TaskHandle _soundCor;
};

}  // namespace Melvo::Mode::Zirize
