#pragma once

#include "app/prelude.h"

// The looks of what belongs to no one screen.
namespace Melvo {

// For the top of the first scene: the GameManager, the cameras, the message box, the loading block, the
// toast and the frame-rate overlay. Each makes itself survive scene loads.
void AddLastingObjects(Node& sceneRoot);

void BuildMessageBox(Node& root);
void BuildLoadingBlock(Node& root);
void BuildToast(Node& root);

void BuildLoadingScene(Node& root);

}  // namespace Melvo
