#pragma once

#include "app/common_behaviour.h"
#include "app/object_pool.h"
#include "play/play_screens.h"

namespace Melvo {

class TextCountAnimation;

// The points of a completed hold tile, which ride down with it. The numbers are children of this node.
class NoteScoreUI : public CommonBehaviour, public INoteScoreUI {
 public:
  Template _noteScoreBaseObject;  // makes a TextCountAnimation
  Link<Node> _EndTransform;       // a number that reaches this height is gone
  float _limitTime = 3;
  int _createCount = 15;
  int _extendCreateCount = 2;

  void SetGamePlay(bool value) override { _isGamePlay = value; }
  void SetNoteScore(int score, Node& trackingTarget) override;

 private:
  using Pool = ObjectPool<Ref<TextCountAnimation>>;

  void Start() override;

  bool IsAboveEndLine(const Node* target) const;
  Task Track(Pool::Wrapper* loan, Ref<Node> target);

  Pool _noteScorePool;
  bool _isGamePlay = false;
};

// `root` lies on a canvas that the field's camera shows.
void BuildNoteScore(Node& root);

}  // namespace Melvo
