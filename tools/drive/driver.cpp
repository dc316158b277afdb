/*
 * Turns a player's actions into input for the headless host and runs frames so that the game takes
 * them in. Time passes through Frame, which turns a stop or a logged exception into a C++
 * exception; the waits are loops around it. Callers give points in design pixels, which ToScreen
 * converts, while those of reachable controls go to the host as they are.
 */
#include "drive/driver.h"

#include <fmt/ranges.h>

#include "drive/touch_player.h"
#include "engine/core/core.h"
#include "engine/graphics/view.h"
#include "engine/ui/controls/reachable_controls.h"
#include "engine/ui/visible_graphics.h"

namespace drive {

using namespace engine;

namespace {

// A control that moves further in a frame, in design pixels, might slip from under the finger.
constexpr float kStandingStill = 2;

float ScreenPixelsPerDesignPixel() { return application::ScreenSize().x / DesignScreenSize().x; }

// Turns y over as well, since design points count down from the top: with a design height of 1000
// and a scale of 2, (10, 100) becomes (20, 1800).
Vec2 ToScreen(Vec2 point) {
  return Vec2(point.x, DesignScreenSize().y - point.y) * ScreenPixelsPerDesignPixel();
}

}  // namespace

Driver::Driver(HeadlessHost& host) : host_(host) {
  Runtime::Current().consoleLine.Add(this, [this](console::Level level, std::string_view line) {
    if (level == console::Level::Exception && !exception_) exception_ = line;
  });
}

void Driver::Frame() {
  host_.RunFrames();
  // A stop wins over an exception logged in the same frame. The exchange below empties exception_,
  // so each is thrown once and a later one can be kept.
  if (const auto& reason = Runtime::Current().StopReason()) throw Stopped(*reason);
  if (exception_) throw Failure("an exception was logged: " + *std::exchange(exception_, {}));
}

void Driver::Wait(double seconds) {
  // Rounds to whole frames: at 0.02 s a frame, 0.5 s makes 25.
  for (long frames = std::lround(seconds / host_.frameTime); frames > 0; --frames) Frame();
}

void Driver::Until(const std::function<bool()>& done) {
  // The condition is tested before the first frame and, after each frame, before the deadline. One
  // that already holds costs no time, and one met in the last frame still counts.
  for (const double end = host_.SteadyTime() + kPatience; !done(); Frame()) {
    if (Runtime::Current().HasQuit()) throw Failure("the game has quit");
    if (host_.SteadyTime() >= end) throw Failure(fmt::format("gave up after {} s", kPatience));
  }
}

void Driver::UntilScene(std::string_view name) {
  Until([name] { return Scenes().ActiveName() == name; });
}

void Driver::UntilText(std::string_view text) {
  const auto holdsIt = [text](const std::string& shown) { return shown.find(text) != shown.npos; };
  Until([&] { return std::ranges::any_of(VisibleTexts(), holdsIt); });
}

void Driver::UntilControl(std::string_view label) {
  Until([label] { return !ReachableControls(label).empty(); });
}

void Driver::Press(std::string_view label, int number) {
  ReachableControl target;
  Until([&] {
    const std::vector<ReachableControl> controls = ReachableControls(label);
    // `target` lives on from one look to the next, a frame apart. The tap waits for two looks in a
    // row that find the same control almost in place, so the first look never succeeds, and a look
    // that finds too few controls starts the wait again. `number` has to be at least 1.
    const ReachableControl before =
        std::exchange(target, number <= std::ssize(controls) ? controls[number - 1] : ReachableControl{});
    return target.control.Id().IsSet() && target.control.Id() == before.control.Id() &&
           glm::distance(target.point, before.point) <= kStandingStill * ScreenPixelsPerDesignPixel();
  });
  host_.TouchDown(0, target.point);
  Frame();
  host_.TouchUp(0);
  Frame();
}

void Driver::TouchDown(int finger, Vec2 point) {
  host_.TouchDown(finger, ToScreen(point));
  Frame();
}

void Driver::TouchMove(int finger, Vec2 point) {
  host_.TouchMove(finger, ToScreen(point));
  Frame();
}

void Driver::TouchUp(int finger, Vec2 point) {
  host_.TouchUp(finger, ToScreen(point));
  Frame();
}

void Driver::Back() {
  host_.KeyDown(Key::Back);
  Frame();
  host_.KeyUp(Key::Back);
  Frame();
}

void Driver::SetInBackground(bool inBackground) {
  host_.SetInBackground(inBackground);
  Frame();
}

void Driver::CloseWindow() {
  Runtime::Current().Quit();
  Frame();
}

void Driver::Play(int rows) {
  if (!TouchPlayer(host_).PlayRows(rows, [this] { Frame(); })) throw Failure("no row came to be hit");
}

void Driver::Shot(const std::filesystem::path& pngFile) { host_.SaveScreenshot(outputFolder / pngFile); }

void Driver::Record(const std::filesystem::path& wavFile) { host_.RecordTo(outputFolder / wavFile); }

std::string Driver::Situation() const {
  std::vector<std::string> texts = VisibleTexts();
  for (std::string& text : texts) std::ranges::replace(text, '\n', ' ');
  return fmt::format("scene {}, showing [{}]", Scenes().ActiveName(), fmt::join(texts, " | "));
}

}  // namespace drive
