#include "engine/host/sdl/presenter.h"

#include <SDL.h>

#include <utility>

#include "engine/graphics/render_device.h"

namespace engine {
namespace {

// Talking to the display server may take events off the connection that the main thread is watching.
void WakeMainThread() {
  SDL_Event event{.type = SDL_USEREVENT};
  SDL_PushEvent(&event);
}

}  // namespace

Presenter::Presenter(SDL_Window* window) : window_(window), device_(MakeWindowDevice(window)) {
  // The device takes the context back on whichever thread uses it next.
  SDL_GL_MakeCurrent(window_, nullptr);
  thread_ = std::jthread([this](std::stop_token stop) { Work(stop); });
}

Presenter::~Presenter() = default;

bool Presenter::IsBusy() {
  const std::scoped_lock lock(mutex_);
  return busy_;
}

void Presenter::Show(const DrawList& list) {
  std::unique_lock lock(mutex_);
  unread_ = &list;
  changed_.notify_all();
  changed_.wait(lock, [this] { return !unread_; });
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Presenter::Work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return unread_ != nullptr; })) {
    try {
      device_->Submit(*unread_);
    } catch (...) {
      failure_ = std::current_exception();
    }
    unread_ = nullptr;
    busy_ = true;
    lock.unlock();
    changed_.notify_all();

    SDL_GL_SwapWindow(window_);
    WakeMainThread();

    lock.lock();
    busy_ = false;
  }
  SDL_GL_MakeCurrent(window_, nullptr);
  SDL_TLSCleanup();
}

}  // namespace engine
