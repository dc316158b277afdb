#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "screens/common/dialog_pop_up.h"

namespace Melvo {

// How far it is to the next level, and what that brings. It shows the state at the moment it opens.
class LevelInfoPop : public DialogPopUp {
 public:
  Link<Image> _gaugeImg;
  Link<Text> _curLvTxt;
  Link<Text> _expInfoTxt;
  Link<Text> _rewardTxt;
  // The slots for the next level's songs, and the text in each.
  std::vector<Ref<Node>> _musicTitleGroup;
  std::vector<Ref<Text>> _musicTitleText;
  // At the highest level the last of these takes the place of the other two.
  Link<Node> _bottomGroup;
  Link<Node> _ExpGroup;
  Link<Node> _maxLvDescObj;

  void OpenPop();
  void Init();
  void Close() { Dismiss(Then::Hide); }
  void ClosePopUp(bool /*isUnconditional*/) override { Close(); }
  void ListHandlers(Handlers& handlers) override;

 private:
  void ListSongsOf(int level);
};

// `root` fills a canvas and is hidden.
LevelInfoPop& BuildLevelInfo(Node& root);

}  // namespace Melvo
