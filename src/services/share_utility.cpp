/*
 * Hands text or a picture to the share sheet. Textures and screenshots both end in SharePicture,
 * which writes a PNG first and then opens the sheet with its path.
 */
#include "services/share_utility.h"

#include "app/common_utility.h"
#include "engine/assets/files.h"
#include "engine/graphics/screenshot.h"
#include "engine/graphics/texture.h"
#include "services/share_sheet.h"

namespace MelvoUtility::ShareUtility {
namespace {

struct State {
  TaskHandle _screenshotTask;
};

// A texture's colours are multiplied by their alpha; a PNG's are not.
Bitmap Unpremultiplied(Bitmap bitmap) {
  for (Pixel& pixel : bitmap.Pixels()) {
    // A fully transparent pixel has no colour to recover, and dividing by its alpha would be a
    // division by zero.
    if (pixel.a == 0) continue;
    // Adding half the alpha rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 =
    // 128. The cap holds channels that exceed their alpha at 255.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
    }
  }
  return bitmap;
}

void SharePicture(const Bitmap& picture, const std::string& msg) {
  // The name is fixed, so each shared picture replaces the one before.
  const std::filesystem::path file = application::DataDir() / "MyImage.png";
  if (const std::error_code error = ReplaceFile(file, EncodePng(picture))) {
    throw std::system_error(error, file.string());
  }
  ShareSheet::Instance().Open(msg, file);
}

Task ShareAtEndOfFrame(std::string msg) {
  co_await EndOfFrame();
  SharePicture(CaptureScreen(), msg);
}

}  // namespace

void ShareText(const std::string& msg) {
  if (!msg.empty()) ShareSheet::Instance().Open(msg, {});
}

void ShareTexture(const Texture* texture, const std::string& msg) {
  if (texture) SharePicture(Unpremultiplied(texture->GetBitmap()), msg);
}

void ShareScreenShot(std::string msg) {
  TaskHandle& task = Service<State>()._screenshotTask;
  // Stopping the pending task first is what leaves only the last request of a frame.
  CommonUtility::StopTask(task);
  task = CommonUtility::StartTask(ShareAtEndOfFrame(std::move(msg)));
}

}  // namespace MelvoUtility::ShareUtility
