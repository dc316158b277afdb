#pragma once

#include "data/save/off_line_data_manager.h"
#include "engine/ui/canvas.h"
#include "screens/common/kit.h"
#include "support/fixture_tables.h"
#include "support/scene_test.h"

namespace testing_support {

// One part of the in-game scene from its real template, alone in a bare scene, for a new player.
class IngamePartTest : public SceneTest {
 protected:
  IngamePartTest() { Melvo::OffLineDataManager::Instance().LoadGameData(); }

  template <class T>
  T& Build(void (*build)(engine::Node&), bool hidden = false) {
    engine::Node& canvas = NewNode("Canvas");
    canvas.Add<engine::Canvas>();
    engine::Node& part = canvas.AddChild("Part", [=](engine::Node& root) {
      root.transform.Stretch();
      root.SetActive(!hidden);
      build(root);
    });
    Frames();
    return *part.Get<T>();
  }

  Melvo::CSVDataManager& tables = InstallFixtureTables();
};

}  // namespace testing_support
