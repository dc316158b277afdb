#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/host/headless_host.h"

namespace drive {

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The game stopped on something that the player must set right; what() is its line for them.
struct Stopped : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Works the running game as a player would, through touches and keys. Whatever lets time pass throws a
// Failure when it waits in vain, and when the game logs an exception, and Stopped when the game stops.
class Driver : public engine::Object {
 public:
  // Seconds of game time.
  static constexpr double kPatience = 60;

  std::filesystem::path outputFolder;  // of pictures and recordings whose names are relative

  // For as long as the current runtime lasts.
  explicit Driver(engine::HeadlessHost& host);

  void Wait(double seconds);
  void Until(const std::function<bool()>& done);
  void UntilScene(std::string_view name);
  // A visible text that contains it.
  void UntilText(std::string_view text);
  // A reachable control that is bound to "Class.Handler".
  void UntilControl(std::string_view label);
  // Taps the first, or that one in reading order, once it can be reached and stands still.
  void Press(std::string_view label, int number = 1);

  // Points are design pixels from the top left. Each of these takes one frame, and Back two.
  void TouchDown(int finger, engine::Vec2 point);
  void TouchMove(int finger, engine::Vec2 point);
  void TouchUp(int finger, engine::Vec2 point);
  void Back();
  void SetInBackground(bool inBackground);
  // The game quits in good order.
  void CloseWindow();

  // Hits the next rows, or as many as the run has left.
  void Play(int rows);

  void Shot(const std::filesystem::path& pngFile);
  void Record(const std::filesystem::path& wavFile);

  // The scene and the visible texts, on one line.
  std::string Situation() const;

 private:
  void Frame();

  engine::HeadlessHost& host_;
  std::optional<std::string> exception_;  // the first that was logged
};

}  // namespace drive
