#pragma once

#include <string>

namespace engine {
class Texture;
}

namespace MelvoUtility::ShareUtility {

// An empty text opens nothing.
void ShareText(const std::string& msg);
// Null opens nothing. Throws when the picture cannot be written to the data folder.
void ShareTexture(const engine::Texture* texture, const std::string& msg);
// At the end of the frame. Of several requests in one frame, only the last is shared.
void ShareScreenShot(std::string msg);

}  // namespace MelvoUtility::ShareUtility
