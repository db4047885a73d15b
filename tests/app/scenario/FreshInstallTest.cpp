// A new player's first session, as the new user played it: the application in its real window on
// a fresh preference file, input arriving as SDL events pushed into that window, and every button
// found where the screen shows it by the caption it reads, clicked only once it is on top there.
// Two things are not a player's clicks: the death behind the first-run hint is dealt by the test
// (the level's soldiers are slow to find a player who stands still), and the fight that wins the
// mission is played by the autoplay bot, which holds keys and the mouse through the same input
// layer.
#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "content/prefabs/weapons/WeaponDesign.h"
#include "engine/ads/AdNetwork.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/menu/TopBarManager.h"
#include "game/mission/GameManager.h"
#include "game/player/PlayerBehaviour.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// A caption as the screen shows it: the text without its rich-text tags.
std::string Plain(const std::string& text) {
  std::string out;
  bool inTag = false;
  for (char c : text) {
    if (c == '<') inTag = true;
    if (!inTag) out += c;
    if (c == '>') inTag = false;
  }
  return out;
}

// The nearest object from `g` up that answers a click: an engine button that takes clicks, or
// the game's own buttons.
GameObject* ClickableFrom(GameObject* g) {
  for (engine::Transform* t = g->transform(); t; t = t->Parent())
    for (engine::Component* c : t->gameObject()->GetComponents<engine::Component>()) {
      if (auto* button = dynamic_cast<engine::Button*>(c)) return button->Interactable() ? t->gameObject() : nullptr;
      if (dynamic_cast<engine::IPointerClickHandler*>(c)) return t->gameObject();
    }
  return nullptr;
}

bool IsWithin(const GameObject* g, const GameObject* root) {
  for (const engine::Transform* t = g ? g->transform() : nullptr; t; t = t->Parent())
    if (t->gameObject() == root) return true;
  return false;
}

// The player at the keyboard: a list of steps, each waiting until what it looks for is on screen
// and then acting through SDL events, one batch of events a frame. Steps added while a step acts
// come next, before the rest of the list.
class ScriptedPlayer : public engine::Behaviour {
 public:
  struct Step {
    std::string name;
    std::function<bool()> ready;
    std::function<void()> act;
    double timeout;  // real seconds
  };
  /// What the run came to; outlives the engine, which takes this behaviour with it.
  struct Outcome {
    std::string failure;            ///< the step that ran out of time
    std::vector<std::string> done;  ///< the steps done, in order
    bool finished = false;          ///< every step ran
    std::string screenshot;         ///< where the screen is kept when a step runs out of time
  };
  Outcome* outcome = nullptr;

  void Then(std::string name, std::function<bool()> ready, std::function<void()> act, double timeout = 30) {
    (_acting ? _inserted : _steps).push_back({std::move(name), std::move(ready), std::move(act), timeout});
  }
  void Push(std::vector<SDL_Event> batch) { _queued.push_back(std::move(batch)); }

  void Update() override {
    if (!_queued.empty()) {
      for (SDL_Event& e : _queued.front()) SDL_PushEvent(&e);
      _queued.pop_front();
      return;
    }
    if (_steps.empty()) {
      outcome->finished = true;
      return GetEngine().Quit();
    }
    const double now = GetTime().UnscaledElapsed();
    if (_since < 0) _since = now;
    Step step = _steps.front();
    if (step.ready()) {
      _steps.pop_front();
      _acting = true;
      step.act();
      _acting = false;
      _steps.insert(_steps.begin(), _inserted.begin(), _inserted.end());
      _inserted.clear();
      outcome->done.push_back(fmt::format("{:6.1f} s  {}", now, step.name));
      _since = -1;
    } else if (now - _since > step.timeout) {
      outcome->failure = step.name;
      GetEngine().GetService<engine::Renderer>().SaveScreenshot(outcome->screenshot);
      GetEngine().Quit();
    }
  }

 private:
  std::deque<Step> _steps, _inserted;
  std::deque<std::vector<SDL_Event>> _queued;
  double _since = -1;
  bool _acting = false;
};

SDL_Event MouseEvent(Uint32 type, Vector2 at) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = int(at.x);
    e.motion.y = int(at.y);
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = int(at.x);
    e.button.y = int(at.y);
  }
  return e;
}

SDL_Event TextEvent(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
  return e;
}

struct FreshInstall : ::testing::Test {
  /// How long a person looks at a button before clicking it: a slow frame rate takes longer.
  static constexpr double StillSeconds = 0.5;
  static constexpr int StillFrames = 6;
  // The process id keeps other checkouts running this test at once off the same store.
  std::filesystem::path file =
      std::filesystem::path(::testing::TempDir()) / fmt::format("fresh_install_{}.sqlite3", getpid());
  engine::Engine* engine = nullptr;
  ScriptedPlayer* player = nullptr;

  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    std::filesystem::remove(file);
  }
  void TearDown() override {
    engine::Network::SetForcedOnline(false);
    std::filesystem::remove(file);
  }

  /// Where `target`'s middle is drawn, in window pixels (y down), and whether it is on top there.
  std::optional<Vector2> OnTop(GameObject* target) {
    if (!target || !target->ActiveInHierarchy()) return std::nullopt;
    engine::Canvas* canvas = target->GetComponentInParent<engine::Canvas>();
    if (!canvas) return std::nullopt;
    canvas = canvas->RootCanvas();
    canvas->UpdateLayout();
    const engine::Rect r = target->rectTransform()->CanvasRect();
    const Vector2 screen = canvas->CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2});
    if (!IsWithin(engine->GetService<engine::EventSystem>().Raycast(screen), target)) return std::nullopt;
    const float height = float(engine->GetService<engine::Renderer>().ScreenHeight());
    return Vector2(screen.x, height - screen.y);
  }
  /// The button reading `caption` that a click at its middle would reach.
  std::optional<Vector2> Button(const std::string& caption) {
    for (engine::Text* text : engine->FindObjectsOfType<engine::Text>()) {
      if (Plain(text->GetText()) != caption) continue;
      if (auto at = OnTop(ClickableFrom(text->gameObject()))) return at;
    }
    return std::nullopt;
  }
  void ClickAt(Vector2 at) {
    player->Push({MouseEvent(SDL_MOUSEMOTION, at)});
    player->Push({MouseEvent(SDL_MOUSEBUTTONDOWN, at)});
    player->Push({MouseEvent(SDL_MOUSEBUTTONUP, at)});
  }
  /// A step: once `locate` finds its target and the target has stood still for a moment (nobody
  /// clicks a panel that is still sliding in), run `also` and click it.
  void ClickWhenStill(std::string name, std::function<std::optional<Vector2>()> locate, double timeout = 30,
                      std::function<void()> also = {}) {
    struct Sighting {
      Vector2 at{-1};
      double since = 0;
      int frames = 0;
    };
    auto seen = std::make_shared<Sighting>();
    player->Then(
        std::move(name),
        [this, locate, seen] {
          const std::optional<Vector2> at = locate();
          const double now = engine->GetTime().UnscaledElapsed();
          if (!at || *at != seen->at) {
            *seen = {at.value_or(Vector2(-1)), now, 0};
            return false;
          }
          return ++seen->frames >= StillFrames && now - seen->since >= StillSeconds;
        },
        [this, seen, also] {
          if (also) also();
          ClickAt(seen->at);
        },
        timeout);
  }
  /// A step: click the button that reads `caption`.
  void Click(const std::string& caption, double timeout = 30, std::function<void()> also = {}) {
    ClickWhenStill(
        "click " + caption, [this, caption] { return Button(caption); }, timeout, std::move(also));
  }
  void Wait(const std::string& what, std::function<bool()> ready, double timeout = 30) {
    player->Then(
        what, std::move(ready), [] {}, timeout);
  }
  GameObject* Mission() {
    auto* manager = engine->FindObjectOfType<Warden::GameManager>();
    return manager ? manager->gameObject() : nullptr;
  }
  std::string TopBarBalance() {
    auto* bar = engine->FindObjectOfType<Warden::TopBarManager>();
    return bar && bar->totalCoinsText ? Plain(bar->totalCoinsText->GetText()) : "";
  }
  /// Whether a rewarded video's countdown is on screen.
  bool CountdownShown() {
    for (engine::Text* t : engine->FindObjectsOfType<engine::Text>())
      if (t->GetText().starts_with("Reward in")) return true;
    return false;
  }
  static int Balance() { return engine::PreferenceStore::Current().GetInt("totalCoins"); }
};

TEST_F(FreshInstall, LandingToABoughtGunByClicksInTheRealWindow) {
  const std::vector<Warden::WeaponFigures> weapons = content::WeaponCatalog::Figures();
  const Warden::WeaponFigures* cheapest = nullptr;
  for (const auto& w : weapons)
    if (w.price > 0 && (!cheapest || w.price < cheapest->price)) cheapest = &w;
  ASSERT_NE(cheapest, nullptr);
  const int price = cheapest->price;
  const std::string gun = cheapest->name;

  // Online, as most players are: rewarded videos come from the house network.
  engine::Network::SetForcedOnline(true);
  warden::app::AppOptions options;
  options.prefs = file.string();
  warden::app::Application app(options);
  bool cursorFreeOverResult = false, won = false;
  int fights = 0, videos = 0, balanceAtBuy = -1;
  engine::Ref<GameObject> lastMission, bot;
  std::function<void()> fight, earn;
  std::function<void(bool)> buy;
  ScriptedPlayer::Outcome outcome;

  fight = [&] {
    player->Then(
        "a fresh mission",
        [&] {
          GameObject* mission = Mission();
          return mission && mission != lastMission.Get() && Warden::PlayerBehaviour::GetInstance() &&
                 Warden::PlayerBehaviour::GetInstance()->IsAlive && !Button("Start");
        },
        [&] {
          ++fights;
          lastMission = Mission();
          GameObject* g = engine->CreateGameObject("Fight");
          auto* b = g->AddComponent<Warden::AutoplayBot>();
          b->Map = "city";
          b->Level = 1;
          bot = g;
        },
        60);
    player->Then(
        "the fight ends",
        [] { return Warden::GameManager::IsGameCompleted() || Warden::GameManager::IsGameFinished(); },
        [&] {
          won = Warden::GameManager::IsGameCompleted();
          // The bot lets go of every key once the mission is over; it goes before it would end the run.
          const double at = engine->GetTime().UnscaledElapsed() + 1;
          player->Then(
              "the bot lets go", [&, at] { return engine->GetTime().UnscaledElapsed() > at; },
              [&] {
                if (bot) engine->Destroy(bot.Get());
                if (won || fights >= 3) return;
                Click("Replay");
                fight();
              });
        },
        Warden::AutoplayBot::TimeLimitOf(1) + 30);
  };
  // Free coins from videos until the gun is within reach: click FREE, sit the video out, close it.
  earn = [&] {
    player->Then(
        "enough coins, or a video to earn them",
        [&] { return TopBarBalance() == std::to_string(Balance()) && (Balance() >= price || Button("FREE")); },
        [&] {
          if (Balance() >= price || videos >= 6) return;
          ++videos;
          Click("FREE");
          // The video ends by itself once its reward is earned.
          Wait("the video", [&] { return CountdownShown(); });
          Wait("the video's end", [&] { return !CountdownShown(); });
          earn();
        },
        40);
  };
  // Opens the gun's page (unless the notice already did), buys it and reads the top bar.
  buy = [&](bool choose) {
    if (choose) Click(gun);
    Click("BUY", 30, [&] { balanceAtBuy = std::stoi(TopBarBalance()); });
    Wait("the new balance on the top bar",
         [&] { return Balance() == balanceAtBuy - price && TopBarBalance() == std::to_string(balanceAtBuy - price); });
    Wait("the gun owned: EQUIP in place of BUY", [&] { return Button("EQUIP") && !Button("BUY"); });
  };

  app.OnStarted = [&](engine::Engine& e) {
    engine = &e;
    GameObject* holder = e.CreateGameObject("Scripted player");
    e.DontDestroyOnLoad(holder);
    player = holder->AddComponent<ScriptedPlayer>();
    player->outcome = &outcome;
    outcome.screenshot =
        (std::filesystem::path(::testing::TempDir()) / fmt::format("fresh_install_stuck_{}.png", getpid())).string();

    Click("PLAY", 60);  // the landing screen
    ClickWhenStill("the nickname field", [this]() -> std::optional<Vector2> {
      auto* field = engine->FindObjectOfType<engine::InputField>();
      return field ? OnTop(field->gameObject()) : std::nullopt;
    });
    player->Then(
        "type the nickname", [] { return true; }, [this] { player->Push({TextEvent("Ace")}); });
    Click("GO AHEAD");
    Click("DAILY REWARD");
    Click("CLAIM");
    Click("CLOSE");
    Click("PLAY");
    Click("City");
    Click("1");
    Click("PLAY");

    // Dies behind the first-run hint, then dismisses it.
    player->Then(
        "the first-run hint", [this] { return Mission() && Button("Start"); },
        [&] {
          lastMission = Mission();
          Warden::PlayerBehaviour::GetInstance()->DecreaseHP(1e6f);
        });
    Wait("the soldier down", [] { return !Warden::PlayerBehaviour::GetInstance()->IsAlive; });
    Click("Start");
    Click("Replay", 30, [&] { cursorFreeOverResult = !SDL_GetRelativeMouseMode(); });
    fight();
    Click("Next", 30);

    // Back in the menu on the next mission; the shop, through the new-gun notice when it comes.
    Wait(
        "the mission panel", [this] { return !Mission() && Button("PLAY") && Button("BACK"); }, 60);
    const double settle = 3;
    player->Then(
        "a look at the panel", [] { return true; },
        [&, settle] {
          const double at = engine->GetTime().UnscaledElapsed() + settle;
          player->Then(
              "the panel settles", [&, at] { return engine->GetTime().UnscaledElapsed() > at; },
              [&] {
                if (Button("GET IT")) {
                  Click("GET IT");
                  return buy(false);
                }
                Click("BACK");  // to the maps
                Click("BACK");  // to the main menu
                earn();
                Click("WEAPONS");
                buy(true);
              });
        });
  };
  EXPECT_EQ(app.Run(), 0);
  std::string trail;
  for (const auto& step : outcome.done) trail += "\n  " + step;
  EXPECT_TRUE(outcome.finished) << "stuck at: " << outcome.failure << " (the screen: " << outcome.screenshot
                                << ")\nafter:" << trail;
  EXPECT_TRUE(cursorFreeOverResult) << "the result panel came up under a locked cursor";
  EXPECT_TRUE(won) << "the bot lost " << fights << " fights";
  EXPECT_EQ(engine::PreferenceStore::Current().GetString("nickname"), "Ace");
  std::printf("bought %s for %d after %d fight(s) and %d video(s)\n", gun.c_str(), price, fights, videos);
}

}  // namespace
