// The bot plays all twenty levels back to back in one engine, headless, as one long session
// would: every mission must end in a win, and memory in use must stay flat from the second map on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <string>

#include "content/Registration.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/core/AutoLoader.h"

#if defined(__SANITIZE_ADDRESS__)
// From the ASan runtime; GCC ships no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

const char* const kMaps[] = {"city", "desert", "dockyard", "snow"};
constexpr int kLevels = 5;

// Under ASan resident memory also holds the quarantine of freed blocks, which fills as the run
// goes on; the live heap is the figure that shows growth there.
double MemoryInUseMegabytes() {
#if defined(__SANITIZE_ADDRESS__)
  return double(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0);
#else
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
#endif
}

TEST(Soak, TwentyLevelsBackToBackKeepMemoryFlat) {
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);
  auto previous = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
  {
    engine::Engine engine;
    content::SceneCatalog::RegisterAll(engine.Scenes());
    Corvid::AutoLoader::LoadAutoLoadableObjects(engine);
    double afterSecondMap = 0;
    for (int map = 0; map < 4; ++map) {
      for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE(std::string(kMaps[map]) + " level " + std::to_string(level));
        engine::PreferenceStore::Current().SetInt("CurTheme", map);
        engine::PreferenceStore::Current().SetInt("CurLevel", level - 1);
        engine.Scenes().LoadScene(1 + map);
        engine::GameObject* holder = engine.CreateGameObject("Autoplay");
        engine.DontDestroyOnLoad(holder);
        auto* bot = holder->AddComponent<Warden::AutoplayBot>();
        bot->Map = kMaps[map];
        bot->Level = level;
        bot->TimeLimit = Warden::AutoplayBot::TimeLimitOf(level);
        engine::Ref<Warden::AutoplayBot> watched(bot);
        // The time limit bounds a mission; a little more covers the closing panels.
        const int maxFrames = static_cast<int>((bot->TimeLimit + 30) * 60);
        int frame = 0;
        while (watched && !watched->IsFinished() && frame++ < maxFrames) engine.Frame(1 / 60.0f);
        ASSERT_TRUE(watched && watched->IsFinished()) << "the mission did not end within its time limit";
        EXPECT_EQ(watched->ExitStatus(), 0) << "the bot lost the mission";
        engine.Destroy(holder);
        engine.Frame(1 / 60.0f);
      }
      const double resident = MemoryInUseMegabytes();
      RecordProperty(std::string("rss_mb_after_") + kMaps[map], std::to_string(resident));
      std::printf("after %s: %.1f MB in use\n", kMaps[map], resident);
      // Flat from the second map on (the first warms caches and pools): a little slack for
      // allocator pages.
      if (map == 1) afterSecondMap = resident;
      if (map > 1) {
        EXPECT_LT(resident, afterSecondMap * 1.1 + 8) << "memory in use grows from map to map";
      }
    }
  }
  engine::PreferenceStore::SetCurrent(std::move(previous));
}

}  // namespace
