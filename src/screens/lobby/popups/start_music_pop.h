#pragma once

#include "engine/ui/text.h"
#include "screens/common/dialog_pop_up.h"

namespace Melvo {

// Greets a player who has never played. The only way on is to play the first song.
class StartMusicPop : public DialogPopUp {
 public:
  Link<Text> _musicTitle;

  void OpenPop();
  void Init();
  void Close() { Dismiss(Then::Hide); }
  // Ignores the back key.
  void ClosePopUp(bool isUnconditional) override;

  void OnClickPlay();
  void ListHandlers(Handlers& handlers) override;
};

// `root` fills a canvas and is hidden.
StartMusicPop& BuildStartMusic(Node& root);

}  // namespace Melvo
