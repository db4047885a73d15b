#include <gtest/gtest.h>

#include "content/scenes/ShowcaseScene.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/GameSession.h"

namespace {

using content::ShowcaseScene;

// Each lineup shows every model it lists, each still where it was put two seconds on (nothing
// falls, drives or walks off), and the scene logs no error (no HUD, no radar, no player needed).
TEST(ShowcaseScene, EachLineupHoldsItsModelsStillAndQuiet) {
  const std::pair<ShowcaseScene::Lineup, size_t> lineups[] = {{ShowcaseScene::Lineup::Characters, 8},
                                                              {ShowcaseScene::Lineup::Weapons, 10},
                                                              {ShowcaseScene::Lineup::Vehicles, 3}};
  for (const auto& [lineup, count] : lineups) {
    const int index = ShowcaseScene::FirstBuildIndex + static_cast<int>(lineup);
    Warden::test::GameSession session;
    engine::Engine& e = session.Boot();
    engine::LogCapture log;
    e.Scenes().LoadScene(index);
    e.Frame(Warden::test::GameSession::Dt);
    std::vector<engine::GameObject*> stands = e.FindGameObjectsWithTag(ShowcaseScene::ExhibitTag);
    ASSERT_EQ(stands.size(), count) << index;
    std::vector<engine::Vector3> models;
    for (engine::GameObject* stand : stands) {
      ASSERT_EQ(stand->transform()->ChildCount(), 1) << stand->Name << " has no model";
      EXPECT_FALSE(stand->GetComponentsInChildren<engine::MeshRenderer>().empty()) << stand->Name;
      models.push_back(stand->transform()->GetChild(0)->Position());
    }
    for (int i = 0; i < 120; ++i) e.Frame(Warden::test::GameSession::Dt);
    for (size_t i = 0; i < stands.size(); ++i)
      EXPECT_LT(glm::length(stands[i]->transform()->GetChild(0)->Position() - models[i]), 0.3f)
          << stands[i]->Name << " moved";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << index;
  }
}

// A lineup has no menu: the back key leaves the program.
TEST(ShowcaseScene, EscapeQuits) {
  Warden::test::GameSession session;
  engine::Engine& e = session.Boot();
  e.Scenes().LoadScene(ShowcaseScene::FirstBuildIndex);
  e.Frame(Warden::test::GameSession::Dt);
  EXPECT_FALSE(e.QuitRequested());
  e.GetService<engine::Input>().Feed().KeyDown(engine::KeyCode::Escape);
  e.Frame(Warden::test::GameSession::Dt);
  EXPECT_TRUE(e.QuitRequested());
}

}  // namespace
