#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <unordered_map>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/render_device.h"

namespace engine {
namespace {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

[[noreturn]] void Fail(const char* action) {
  throw std::runtime_error(fmt::format("Cannot {}: {}", action, SDL_GetError()));
}

template <class T>
Owned<T> Own(T* made, const char* action) {
  if (!made) Fail(action);
  return Owned<T>(made);
}

SDL_BlendMode PremultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// A window nobody sees, on the display in use or, when there is none, on SDL's offscreen driver.
class HiddenWindow {
 public:
  HiddenWindow()
      : window_(Own(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN),
                    "open an offscreen window")) {}

  SDL_Window* Get() const { return window_.get(); }

 private:
  struct Video {
    Video() {
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
      SDL_ResetHint(SDL_HINT_VIDEODRIVER);
      SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
      if (result != 0) Fail("start offscreen video");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  };

  Video video_;
  Owned<SDL_Window> window_;
};

class SdlRenderDevice final : public RenderDevice {
 public:
  explicit SdlRenderDevice(SDL_Window* window) {
    // The software renderer is too slow, and cannot blend premultiplied colours.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer_ = Own(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED), "start OpenGL");
  }

  explicit SdlRenderDevice(std::unique_ptr<HiddenWindow> window) : SdlRenderDevice(window->Get()) {
    hiddenWindow_ = std::move(window);
  }

  void Submit(const DrawList& list) override {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const SDL_Rect area{(width - list.Width()) / 2, (height - list.Height()) / 2, list.Width(),
                        list.Height()};
    const bool framed = area.w != width || area.h != height;
    Clear(framed ? Pixel{0, 0, 0, 255} : list.Background());
    SDL_RenderSetViewport(renderer_.get(), &area);
    if (framed) {
      SetColor(list.Background());
      SDL_RenderFillRect(renderer_.get(), nullptr);
    }
    Draw(list);
    SDL_RenderFlush(renderer_.get());
  }

  Bitmap Capture(const DrawList& list) override {
    const auto target = MakeTexture(list.Width(), list.Height(), SDL_TEXTUREACCESS_TARGET);
    if (SDL_SetRenderTarget(renderer_.get(), target.get()) != 0) Fail("draw offscreen");
    Clear(list.Background());
    Draw(list);
    Bitmap picture(list.Width(), list.Height());
    const int result = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                            picture.Pixels().data(), picture.Width() * sizeof(Pixel));
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    if (result != 0) Fail("read the picture");
    return picture;
  }

 private:
  // The graphics card's copy of a texture.
  struct Upload {
    std::weak_ptr<const Texture> source;
    Owned<SDL_Texture> copy;
    std::uint32_t revision = 0;
  };

  void SetColor(Pixel color) { SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a); }

  void Clear(Pixel color) {
    SetColor(color);
    SDL_RenderClear(renderer_.get());
  }

  void Draw(const DrawList& list) {
    // First, because a new texture may have a dead one's address.
    std::erase_if(uploads_, [](const auto& entry) { return entry.second.source.expired(); });
    SDL_SetRenderDrawBlendMode(renderer_.get(), PremultipliedBlending());
    for (const DrawList::Batch& batch : list.Batches()) {
      const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
      SDL_RenderSetClipRect(renderer_.get(), &clip);
      const DrawList::Vertex& first = list.Vertices()[batch.firstVertex];
      constexpr int kStride = sizeof first;
      SDL_RenderGeometryRaw(renderer_.get(), batch.texture ? CopyOf(*batch.texture) : nullptr,
                            &first.position.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color),
                            kStride, &first.uv.x, kStride, batch.vertexCount,
                            &list.Indices()[batch.firstIndex], batch.indexCount, sizeof(int));
    }
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
  }

  SDL_Texture* CopyOf(const Texture& texture) {
    Upload& upload = uploads_[&texture];
    if (!upload.copy) {
      upload.source = texture.weak_from_this();
      upload.copy =
          MakeTexture(std::max(texture.Width(), 1), std::max(texture.Height(), 1), SDL_TEXTUREACCESS_STATIC);
      SDL_SetTextureBlendMode(upload.copy.get(), PremultipliedBlending());
      SDL_SetTextureScaleMode(upload.copy.get(), SDL_ScaleModeLinear);
    }
    if (upload.revision != texture.Revision()) {
      const Texture::Rows rows = texture.RowsChangedSince(upload.revision);
      const SDL_Rect area{0, rows.first, texture.Width(), rows.count};
      SDL_UpdateTexture(upload.copy.get(), &area, texture.GetBitmap().Pixels().data() + area.y * area.w,
                        area.w * sizeof(Pixel));
      upload.revision = texture.Revision();
    }
    return upload.copy.get();
  }

  Owned<SDL_Texture> MakeTexture(int width, int height, SDL_TextureAccess access) {
    return Own(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access, width, height),
               "make a texture");
  }

  std::unique_ptr<HiddenWindow> hiddenWindow_;
  Owned<SDL_Renderer> renderer_;
  std::unordered_map<const Texture*, Upload> uploads_;
};

}  // namespace

std::unique_ptr<RenderDevice> MakeWindowDevice(SDL_Window* window) {
  return std::make_unique<SdlRenderDevice>(window);
}

std::unique_ptr<RenderDevice> MakeOffscreenDevice() {
  return std::make_unique<SdlRenderDevice>(std::make_unique<HiddenWindow>());
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
// What the OpenGL driver keeps in its globals would be reported as leaked once it is unloaded, so it stays.
extern "C" int dlclose(void*) noexcept { return 0; }
#endif

#ifdef __SANITIZE_ADDRESS__
// SDL opens the session bus for the screen saver and never shuts it down: what D-Bus keeps is not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

#ifdef __SANITIZE_ADDRESS__
// The driver's shader compiler has thread-local values, which the C library puts in a block on the heap when
// the drawing thread first uses them. The leak checker guesses each such block's bounds from the 16 bytes
// before it, and when the block happens to start 16 bytes past a page, reads the heap's own header as bounds:
// its tracer then crashes scanning them at the program's exit. So it does not guess. Those blocks are then
// not searched for pointers, which can only make it report more.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
