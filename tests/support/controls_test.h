#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "support/engine_test.h"

namespace testing_support {

// Notes the calls of its handlers: "Note" with a text, and "Switch" with a text and a flag.
class Recorder : public engine::Component {
 public:
  std::vector<std::string> calls;

  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  void ListHandlers(engine::Handlers& handlers) override {
    handlers.Add("Note", &Recorder::Note);
    handlers.Add("Switch", &Recorder::Switch);
  }

 private:
  void Note(std::string text) { calls.push_back(std::move(text)); }
  void Switch(std::string name, bool on) { calls.push_back(name + (on ? " on" : " off")); }
};

// A canvas to put controls on, and a finger to work them.
class ControlsTest : public EngineTest {
 protected:
  using Vec2 = engine::Vec2;

  // A node that catches the pointer, with a T that `dress` sets up before it wakes.
  template <class T>
  static T& Put(engine::Node& parent, Vec2 at, Vec2 size, std::function<void(T&)> dress = {}) {
    const auto build = [=](engine::Node& node) {
      node.transform.MoveTo(at);
      node.transform.size = size;
      if (!std::derived_from<T, engine::Graphic>) node.Add<engine::Graphic>();
      T& component = node.Add<T>();
      if (dress) dress(component);
    };
    return *parent.AddChild("Control", build).template Get<T>();
  }

  static Vec2 PointOf(const engine::Component& control) {
    return LocalToScreen(control.GetNode())(control.GetNode().LocalRect().Center());
  }

  engine::Binding Note(const char* text) { return Bind(recorder, "Note", text); }

  // Presses finger 0 and moves it in equal steps, one a frame. It stays down.
  void Drag(Vec2 from, Vec2 way, int frames = 10) {
    host.TouchDown(0, from);
    Frames();
    for (int i = 1; i <= frames; ++i) {
      host.TouchMove(0, from + way * static_cast<float>(i) / static_cast<float>(frames));
      Frames();
    }
  }

  void Lift() {
    host.TouchUp(0);
    Frames();
  }

  engine::Node& canvas = NewNode("Canvas").Add<engine::Canvas>().GetNode();
  Recorder& recorder = NewNode().Add<Recorder>();
};

}  // namespace testing_support
