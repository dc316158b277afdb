#pragma once

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

struct SDL_Window;

namespace engine {

class DrawList;
class RenderDevice;

// Puts pictures in a window from a thread of its own. Finishing a picture can take half a frame, above all
// without a graphics card, and a touch must not wait for that.
//
// That thread has the OpenGL context to itself. It uses the device and the list only while the main thread
// stands still in Show; after that it touches nothing but the window's buffers.
class Presenter {
 public:
  // Throws std::runtime_error when there is no OpenGL. The window must outlive it.
  explicit Presenter(SDL_Window* window);
  ~Presenter();

  // Whether the last picture is still on its way; Show would wait for it.
  bool IsBusy();
  // Returns once the list has been read, and throws what reading it threw.
  void Show(const DrawList& list);

 private:
  void Work(std::stop_token stop);

  SDL_Window* window_;
  std::unique_ptr<RenderDevice> device_;

  std::mutex mutex_;
  std::condition_variable_any changed_;
  const DrawList* unread_ = nullptr;
  std::exception_ptr failure_;
  bool busy_ = false;

  std::jthread thread_;
};

}  // namespace engine
