#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/pop_up.h"

namespace Melvo {

// Greets a player who has never played. The only way on is to play the first song.
class StartMusicPop : public PopUp {
 public:
  Link<Image> _bgImage;
  float _bgAlphaMaxValue = 0.8f;
  Link<Node> objMainUIGroup;
  Link<Text> _musicTitle;

  void OpenPop();
  void Init();
  void Close();
  // Ignores the back key.
  void ClosePopUp(bool isUnconditional) override;

  void OnClickPlay();
  void ListHandlers(Handlers& handlers) override;
};

// `root` fills a canvas and is hidden.
StartMusicPop& BuildStartMusic(Node& root);

}  // namespace Melvo
