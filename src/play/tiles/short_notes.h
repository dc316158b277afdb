#pragma once

#include "engine/tween/tween.h"
#include "play/tiles/zirize_note_base.h"

// The tiles that are done with in one touch.
namespace Melvo::Mode::Zirize {

// A tile of one picture, which runs through its hit frames when it is struck and blinks when it runs out.
class StruckNote : public ZirizeNoteBase {
 public:
  Link<SpriteRenderer> _baseNote_Normal;
  SpritePtr _baseNote_NormalSprite;
  SpriteFrames _baseNote_SuccessAni;

  void SetRestart() override;

 protected:
  using ZirizeNoteBase::ZirizeNoteBase;

  void Initialize() override;
  void SetHitAction(JudgeMent judgeMent, bool judgeMentOut) override;
  virtual void OnStruck() = 0;
  void Wear(const SkinUtility::TapNoteSkinInfo& skin);

 private:
  Task DefaultHitAnimation();
};

class ZirizeTapNote : public StruckNote {
 public:
  ZirizeTapNote() : StruckNote(ZirizeNoteType::Tap) {}

  // Another tap tile was hit. A chord sounds whole at its first touch, and not again at the others.
  void NoteHitCallback(const ZirizeNoteBase& hit);
  void SetSkin(const SkinUtility::NoteSkinGroup& skin) override { Wear(skin.TapNoteInfo); }

 private:
  void OnStruck() override { PlaySoundsOnce(); }
  void PlaySoundsOnce();
};

// The marker at the head of a chart. It can be touched before the music plays.
class ZirizeStartNote : public StruckNote {
 public:
  Link<Node> _startObject;

  ZirizeStartNote() : StruckNote(ZirizeNoteType::Start) {}

  bool ValidInputDown() const override { return IsJudgeMentValid(); }
  void SetSkin(const SkinUtility::NoteSkinGroup& skin) override { Wear(skin.StartNoteInfo); }

 private:
  void Initialize() override;
  void OnStruck() override { _startObject->SetActive(false); }
};

// A tile of bonus time.
class ZirizeBonusNote : public ZirizeNoteBase {
 public:
  Link<SpriteRenderer> _baseNote_Normal;
  Link<Node> _frontIcon;

  ZirizeBonusNote() : ZirizeNoteBase(ZirizeNoteType::Bonus) {}

  void SetRestart() override;
  void SetSkin(const SkinUtility::NoteSkinGroup& skin) override;

 private:
  void Initialize() override;
  void SetHitAction(JudgeMent judgeMent, bool judgeMentOut) override;
  void ShowIcon();

  Tween _fade;
};

class ZirizeBonusBoxNote : public ZirizeNoteBase {
 public:
  Link<Node> _bonusBoxNote;

  ZirizeBonusBoxNote() : ZirizeNoteBase(ZirizeNoteType::BonusBox) {}

 private:
  void Initialize() override;
  void SetHitAction(JudgeMent judgeMent, bool judgeMentOut) override;
};

// The blank tile: one lies unseen on every lane of every row, and shows itself when it is touched.
class ZirizeMissNote : public ZirizeNoteBase {
 public:
  Link<SpriteRenderer> _baseNote_Normal;
  Link<Node> _tapMissObject;
  Link<Node> _longMissObject;
  TallPicture _longMissPicture;

  ZirizeMissNote() : ZirizeNoteBase(ZirizeNoteType::Miss) {}

  void StartNote(const NotePlacement& placement, const NoteTiming& timing) override;
  bool ValidInputDown() const override;
  void SetSkin(const SkinUtility::NoteSkinGroup& skin) override;

 private:
  void SetHitAction(JudgeMent judgeMent, bool judgeMentOut) override;
};

}  // namespace Melvo::Mode::Zirize
