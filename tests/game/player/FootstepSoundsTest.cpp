/*
 * Checks which clip a footstep plays, at what pitch, and when it stays silent. A test gives the
 * slab a surface, either a mesh material or weighted terrain layers, fills the table that links
 * textures to clips, and calls Step, which plays a step and returns the clip's name. A mesh is
 * looked up by its material's texture, a terrain by its heaviest layer. A step blocks the ones
 * after it for about a sixth of a second, so tests step two frames of 0.1 s before they expect
 * another sound.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/render/Texture.h"
#include "game/player/FootstepSounds.h"
#include "game/player/TerrainSurface.h"
#include "tests/support/FrameSteps.h"

using namespace engine;
using Warden::FootsetpData;
using Warden::FootstepSounds;
using Warden::TerrainSurface;
using Warden::TextureType;

namespace {

// Every call makes a separate texture with the same single pixel. Surfaces are told apart by the
// texture object, not by its content, which is why a fresh one counts as unlisted.
std::shared_ptr<Texture> MakeTexture() { return std::make_shared<Texture>(PixelBuffer(1, 1)); }

// Ends well inside one 0.1 s frame, so "is it playing" tells whether the last step sounded.
AudioClipPtr Clip(const std::string& name) {
  // 10 samples at 1000 a second last 0.01 s.
  std::vector<float> samples(10, 0.0f);
  return AudioClip::FromFloat(name, samples, 1, 1000);
}

// A walker with a step source, standing on a 10 × 10 slab whose ground is a mesh or a terrain.
struct StepFixture : ::testing::Test {
  // Declared first because the initialiser of ground uses it; it is therefore also destroyed last.
  Engine engine;
  std::shared_ptr<Texture> grass = MakeTexture(), stone = MakeTexture(), sand = MakeTexture();
  std::shared_ptr<FootsetpData> table = std::make_shared<FootsetpData>();
  GameObject* ground = engine.CreateGameObject("ground");
  FootstepSounds* steps = nullptr;
  AudioSource* source = nullptr;

  StepFixture() {
    // A fixed seed makes the random clips and pitches the same on every run.
    Random::Seed(7);
    // A slab 1 high centred at y −0.5 has its top at y 0 and spans 0..10 in x and z, so the walker
    // at (2, 0, 2) has its feet exactly on it.
    ground->transform()->SetPosition(Vector3(5, -0.5f, 5));
    ground->AddComponent<BoxCollider>()->SetSize(Vector3(10, 1, 10));
    GameObject* walker = engine.CreateGameObject("walker");
    walker->transform()->SetPosition(Vector3(2, 0, 2));
    source = walker->AddComponent<AudioSource>();
    // The source must make no sound of its own, since Step takes a playing source as a step that
    // sounded.
    source->SetPlayOnAwake(false);
    steps = walker->AddComponent<FootstepSounds>();
    steps->audioSource = source;
    steps->footsetpData = table;
    engine.Frame(0.1f);
  }
  // The renderer gets a material but no mesh: the box collider is what the walker stands on, and
  // the texture is what the lookup needs.
  void MeshGround(const std::shared_ptr<Texture>& texture) {
    auto material = std::make_shared<Material>();
    material->MainTexture = texture;
    ground->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  }
  // Adds to the end of the table, so the order of calls is the order of the search. With no clip
  // names the type is listed but has no sounds.
  void Surface(std::vector<std::shared_ptr<Texture>> textures, std::vector<std::string> clips) {
    TextureType type;
    type.textures = std::move(textures);
    for (const std::string& name : clips) type.footstepSounds.push_back(Clip(name));
    table->textureTypes.push_back(type);
  }
  void Frames(int n) { engine::test::StepFrames(engine, n, 0.1f); }
  // The clip a step played, or "" when it was silent.
  std::string Step() {
    // A silent step is seen by the source not playing. Step at least one frame between two calls,
    // or the clip of the earlier step may still be playing and be taken for this one.
    steps->PlayFootstepSound();
    return source->IsPlaying() ? source->Clip()->Name() : "";
  }
};

}  // namespace

TEST_F(StepFixture, AStepBlocksTheNextOneForAboutASixthOfASecond) {
  MeshGround(grass);
  Surface({grass}, {"grass"});
  ASSERT_EQ(Step(), "grass");
  EXPECT_FALSE(steps->canPlaySound);
  Frames(1);
  EXPECT_EQ(Step(), "") << "0.1 s after the last step";
  Frames(1);
  EXPECT_TRUE(steps->canPlaySound);
  EXPECT_EQ(Step(), "grass") << "0.2 s after the last step";
}

TEST_F(StepFixture, AStepOverAGapIsSilentAndStillBlocks) {
  MeshGround(grass);
  Surface({grass}, {"grass"});
  // Beyond the slab's edge at 10, so there is no ground below.
  steps->transform()->SetPosition(Vector3(30, 0, 30));
  EXPECT_EQ(Step(), "");
  steps->transform()->SetPosition(Vector3(2, 0, 2));
  Frames(1);
  EXPECT_EQ(Step(), "") << "still inside the block of the silent step";
  Frames(1);
  EXPECT_EQ(Step(), "grass");
}

TEST_F(StepFixture, TheGroundRayReachesOnlyThirtyCentimetresBelowTheFeet) {
  MeshGround(grass);
  Surface({grass}, {"grass"});
  // The top of the slab is at y 0, so the walker's height is the gap to bridge: 0.35 is beyond the
  // ray's 0.3, 0.25 is within it.
  steps->transform()->SetPosition(Vector3(2, 0.35f, 2));
  EXPECT_EQ(Step(), "");
  // Waits out the block that the silent step started, so the second step is decided by the height
  // alone.
  Frames(2);
  steps->transform()->SetPosition(Vector3(2, 0.25f, 2));
  EXPECT_EQ(Step(), "grass");
}

TEST_F(StepFixture, MeshSurfacesAreSearchedInTableOrder) {
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> types;  // per type: its clips (empty: none); type i lists texture i
    int groundType;                               // which type's texture the ground has; −1 an unlisted one
    std::string expected;
  } cases[] = {
      {"first listing wins", {{"grass"}, {"stone"}}, 1, "stone"},
      {"a type without clips ends the search", {{"grass"}, {}, {"sand"}}, 2, ""},
      {"a type without clips after the match is never reached", {{"grass"}, {}}, 0, "grass"},
      {"an unlisted texture is silent", {{"grass"}}, -1, ""},
      {"an empty table is silent", {}, -1, ""},
  };
  const std::shared_ptr<Texture> textures[] = {grass, stone, sand};
  for (const Case& c : cases) {
    table->textureTypes.clear();
    // Type i gets texture i. In the second case the ground is sand, type 2, but the search meets
    // stone, type 1, which has no clips, and gives up there, although sand has a clip.
    for (std::size_t i = 0; i < c.types.size(); ++i) Surface({textures[i]}, c.types[i]);
    const std::shared_ptr<Texture> unlisted = MakeTexture();
    const Texture* texture = c.groundType < 0 ? unlisted.get() : textures[c.groundType].get();
    const TextureType* found = table->Find(texture);
    // front() needs at least one clip, so this relies on Find giving null rather than a type
    // without clips.
    EXPECT_EQ(found ? found->footstepSounds.front()->Name() : "", c.expected) << c.what;
  }
}

TEST_F(StepFixture, MeshStepsPickAClipOfTheSurfaceAtPitchNineTenthsToOne) {
  MeshGround(stone);
  Surface({grass, stone}, {"a", "b", "c"});
  for (int i = 0; i < 20; ++i) {
    const std::string clip = Step();
    EXPECT_TRUE(clip == "a" || clip == "b" || clip == "c") << clip;
    EXPECT_GE(source->Pitch(), 0.9f);
    EXPECT_LE(source->Pitch(), 1.0f);
    // Two frames outlast the block; with one, every second step would be silent and fail the name
    // check.
    Frames(2);
  }
}

TEST_F(StepFixture, WithoutTableOrRendererOrTerrainAStepIsSilent) {
  Surface({grass}, {"grass"});
  EXPECT_EQ(Step(), "") << "ground with neither renderer nor terrain";
  // Without this wait the next silence could come from the block instead of the missing table.
  Frames(2);
  MeshGround(grass);
  steps->footsetpData = nullptr;
  EXPECT_EQ(Step(), "") << "no table";
}

// The slab as a terrain with two layers: its left half weighs them equally, its right half
// favours the second.
struct TerrainFixture : StepFixture {
  // Added after the base constructor has run, so the slab already exists and has its collider.
  Terrain* terrain = ground->AddComponent<Terrain>();
  TerrainFixture() {
    // The terrain's corner is its object's position, so the map spans x and z 0..10 on a wider slab.
    terrain->Size = Vector2(10, 10);
    // The slab is now centred on the origin and 20 wide, so it spans −10..10 and still lies under
    // the whole map with its top at y 0.
    ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
    ground->GetComponent<BoxCollider>()->SetSize(Vector3(20, 1, 20));
    terrain->SetLayers({{grass, Color::Green()}, {sand, Color::White()}});
    // Two cells along x and one along z, with the two layer weights of a cell side by side: the
    // left cell holds 0.5 and 0.5, the right one 0.2 grass and 0.8 sand.
    terrain->SetTextureWeights(2, 1, {0.5f, 0.5f, 0.2f, 0.8f});
  }
};

TEST_F(TerrainFixture, TheDominantLayerIsTheStrictlyHeaviestAndTiesKeepTheLowerIndex) {
  EXPECT_EQ(TerrainSurface::GetTerrainTexture(engine, Vector3(2, 0, 5)), 0) << "tie";
  // x 7 lies in the right cell, 5..10, where 0.8 beats 0.2.
  EXPECT_EQ(TerrainSurface::GetTerrainTexture(engine, Vector3(7, 0, 5)), 1);
  terrain->SetTextureWeights(2, 1, {0, 0, 0, 0});
  // No weight is strictly heavier than the first, so index 0 stays.
  EXPECT_EQ(TerrainSurface::GetTerrainTexture(engine, Vector3(7, 0, 5)), 0) << "all zero";
}

TEST_F(TerrainFixture, PointsOffTheMapReadItsEdgeCell) {
  const std::vector<float> left{0.5f, 0.5f}, right{0.2f, 0.8f};
  EXPECT_EQ(TerrainSurface::GetTextureMix(engine, Vector3(-3, 0, 5)), left);
  EXPECT_EQ(TerrainSurface::GetTextureMix(engine, Vector3(-30, 0, -30)), left);
  // Scaled to two cells, x 10 would give index 2, one past the last, so it has to be held to cell
  // 1.
  EXPECT_EQ(TerrainSurface::GetTextureMix(engine, Vector3(10, 0, 5)), right) << "the far edge itself";
  EXPECT_EQ(TerrainSurface::GetTextureMix(engine, Vector3(1e6f, 0, 1e6f)), right);
}

TEST_F(TerrainFixture, WithoutAnActiveTerrainTheMixIsEmpty) {
  terrain->Enabled = false;
  EXPECT_TRUE(TerrainSurface::GetTextureMix(engine, Vector3(2, 0, 5)).empty());
  // Index 0 is also the answer without a terrain, so it does not prove that there is one; the
  // empty mix does.
  EXPECT_EQ(TerrainSurface::GetTerrainTexture(engine, Vector3(2, 0, 5)), 0);
}

TEST_F(TerrainFixture, TerrainStepsSoundTheDominantLayerAtPitchNineTenthsToElevenTenths) {
  // Listed in the reverse order of the terrain's layers, so using a layer index as a table index
  // would play the wrong clip.
  Surface({sand}, {"sand"});
  Surface({grass}, {"grass"});
  steps->transform()->SetPosition(Vector3(2, 0, 5));
  EXPECT_EQ(Step(), "grass") << "equal weights: the lower layer";
  Frames(2);
  steps->transform()->SetPosition(Vector3(7, 0, 5));
  // Start values outside the expected range, so the first step replaces both.
  float lowest = 2, highest = 0;
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(Step(), "sand");
    lowest = std::min(lowest, source->Pitch());
    highest = std::max(highest, source->Pitch());
    Frames(2);
  }
  EXPECT_GE(lowest, 0.9f);
  EXPECT_LE(highest, 1.1f);
  // A pitch above 1.0 has to turn up within the 40 steps; the fixed seed keeps that from changing
  // between runs.
  EXPECT_GT(highest, 1.0f) << "wider than on meshes";
}
