/*
 * Runs small scenes on the headless engine and checks what frames do to them: a scrolling texture,
 * a drifting object, a cut scene's cameras and the way to the menu. Each test builds its own
 * objects, sets their fields, steps time with Frames or Seconds and reads the result. Setting the
 * time scale to 0 while frames go on is how a pause is tested.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"

#include "MissionFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Events.h"
#include "game/menu/LandingScreen.h"
#include "game/mission/CutSceneManager.h"
#include "game/mission/CutSceneSecondCam.h"
#include "game/mission/GoToMenu.h"
#include "game/mission/SoundManager.h"
#include "game/mission/MoveTexture.h"
#include "game/mission/Movement.h"
#include "game/mission/VirtualCamera.h"

using namespace Warden;
using missiontest::MissionFixture;

namespace {
struct SceneBehaviours : MissionFixture, ::testing::Test {};
}  // namespace

// 240 frames give an offset of 2, so the scroll is 0.5 a second; the tolerance of 0.02 allows for
// about two frames of 0.008.
TEST_F(SceneBehaviours, TextureScrollsWithGameTimeAndStopsWhilePaused) {
  engine::GameObject* water = engine->CreateGameObject("Water");
  auto* rend = water->AddComponent<engine::MeshRenderer>(engine::MeshPrimitives::Plane(), std::make_shared<engine::Material>());
  water->AddComponent<MoveTexture>();
  Seconds(4);
  EXPECT_NEAR(rend->GetMaterial().GetTextureOffset("_MainTex").x, 2.0f, 0.02f);
  EXPECT_EQ(rend->GetMaterial().GetTextureOffset("_MainTex").y, 0);
  Clock().SetTimeScale(0);
  const float paused = rend->GetMaterial().GetTextureOffset("_MainTex").x;
  Seconds(1);
  EXPECT_EQ(rend->GetMaterial().GetTextureOffset("_MainTex").x, paused);
}

// movementVector is in units a second, and left at its default it moves nothing.
TEST_F(SceneBehaviours, MovementMovesAtItsVelocityInGameTime) {
  auto* still = engine->CreateGameObject("Still")->AddComponent<Movement>();
  auto* drifting = engine->CreateGameObject("Cloud")->AddComponent<Movement>();
  drifting->movementVector = {2, 0, -1};
  Seconds(1);
  EXPECT_EQ(still->transform()->Position(), engine::Vector3(0));
  EXPECT_NEAR(drifting->transform()->Position().x, 2, 1e-3);
  EXPECT_NEAR(drifting->transform()->Position().z, -1, 1e-3);
  Clock().SetTimeScale(0);
  Seconds(1);
  EXPECT_NEAR(drifting->transform()->Position().x, 2, 1e-3);
}

TEST_F(SceneBehaviours, CutSceneStepsSwitchShotsAndEndOnTheCutSceneCamera) {
  engine::GameObject* main = engine->CreateGameObject("Main Camera");
  main->SetTag("MainCamera");
  main->AddComponent<engine::Camera>();
  auto* effects = main->AddComponent<engine::ImageEffects>();
  auto* manager = engine->CreateGameObject("CutScene")->AddComponent<CutSceneManager>();
  // The shots stand at x = 0, 10 and 20, so the main camera's x tells which one it follows. Just
  // the first starts active, and a blend speed of 0 puts the camera on a new shot within one
  // frame.
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* shot = engine->CreateGameObject("VC");
    shot->transform()->SetPosition({static_cast<float>(i) * 10, 2, 0});
    manager->VCArr[i] = shot->AddComponent<VirtualCamera>();
    manager->VCArr[i]->blendSpeed = 0;
    shot->SetActive(i == 0);
  }
  engine::GameObject* last = engine->CreateGameObject("CutSceneCam");
  manager->cutSceneCam = last->AddComponent<engine::Camera>();
  last->SetActive(false);
  auto* second = engine->CreateGameObject("Second")->AddComponent<CutSceneSecondCam>();

  Frames(1);
  EXPECT_EQ(main->transform()->Position().x, 0);
  manager->Turn2ndVCam();
  Frames(1);
  EXPECT_FALSE(manager->VCArr[0]->gameObject()->ActiveSelf());
  EXPECT_EQ(main->transform()->Position().x, 10);
  second->ShowEffect();
  Frames(70);
  EXPECT_FLOAT_EQ(effects->Weight(engine::EffectKind::WideScreenBars), 1);
  manager->Turn3ndVCam();
  Frames(1);
  EXPECT_EQ(main->transform()->Position().x, 20);

  engine::Ref<engine::GameObject> mainRef(main);
  manager->startSCCam();
  // Looked at before the next frame, because effects belongs to the main camera, which is gone
  // after it; from then on main and effects dangle, and mainRef is what can still be asked.
  EXPECT_FALSE(effects->IsActive(engine::EffectKind::WideScreenBars));
  Frames(1);
  EXPECT_FALSE(mainRef);
  EXPECT_FALSE(manager->VCArr[2]->gameObject()->ActiveSelf());
  EXPECT_TRUE(last->ActiveSelf());
}

namespace {
int menuRequests = 0;
void CountMenuRequest() { ++menuRequests; }
}  // namespace

// The landing screen clicks whenever OnPlay runs, which is how the second call shows: by then the
// screen has left, so only its click is heard.
TEST_F(SceneBehaviours, GoToMenuOpensTheMenuAtOnceAndCallsPlayAgainFiftyFiveSecondsLater) {
  menuRequests = 0;
  subscriptions.Add(Corvid::Events::RequestMenu, &CountMenuRequest);
  auto* sounds = Inactive<SoundManager>("Sounds");
  sounds->soundSource = sounds->gameObject()->AddComponent<engine::AudioSource>();
  sounds->soundSource->SetPlayOnAwake(false);
  // 800 samples at 8000 a second last 0.1 s, so the first click is long over when silence is
  // checked.
  const std::vector<float> samples(800, 0.5f);
  sounds->clickBtnSound = engine::AudioClip::FromFloat("click", samples, 1, 8000);
  sounds->gameObject()->SetActive(true);
  engine->CreateGameObject("Landing", true)->AddComponent<LandingScreen>();
  // Created last: the click is expected before any frame runs, so the landing screen and the
  // sounds must already be there.
  engine->CreateGameObject("GoToMenu")->AddComponent<GoToMenu>();
  EXPECT_TRUE(sounds->soundSource->IsPlaying());
  Seconds(1.6f);  // the landing screen's own leave animation
  EXPECT_EQ(menuRequests, 1);
  Seconds(53);
  EXPECT_FALSE(sounds->soundSource->IsPlaying());
  // The waits add up to 1.6 + 53 + 0.5 = 55.1 s, just past the second call at 55 s. With a clip of
  // 0.1 s, a longer last wait would let that click end before the check.
  Seconds(0.5f);
  EXPECT_TRUE(sounds->soundSource->IsPlaying());
}
