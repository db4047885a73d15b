/*
 * Builds the canvas that holds a mission's panels and connects their controls to the game. Build
 * makes the canvas, then calls one builder per panel; most go through Panel for the backdrop, card
 * and title, or Banner for a plain announcement. Navigation buttons call the component on their
 * own panel, while the result counters and video buttons are stored in the GameManager. The canvas
 * manager is added last, when all the panels are already children of the canvas.
 */
#include "content/prefabs/panels/MissionPanels.h"

#include <string>
#include <utility>
#include <vector>

#include "content/prefabs/panels/SettingsSheet.h"
#include "content/prefabs/panels/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/core/BaseText.h"
#include "game/core/CanvasManager.h"
#include "game/input/ControlPrompt.h"
#include "game/menu/SettingsControls.h"
#include "game/mission/AmmoRefill.h"
#include "game/mission/Complete.h"
#include "game/mission/Defeat.h"
#include "game/mission/Downloading.h"
#include "game/mission/Finish.h"
#include "game/mission/GameManager.h"
#include "game/mission/Pause.h"
#include "game/mission/Revive.h"
#include "game/mission/Victory.h"

namespace content {
namespace {

using namespace engine;
using K = UiKit;

// The card and the dimming layer are partly transparent, so the scene still shows faintly behind
// them.
const Color kCard{0.08f, 0.1f, 0.09f, 0.94f};
const Color kTitle{0.96f, 0.9f, 0.7f, 1};
const Color kDim{0, 0, 0, 0.55f};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kCardSize{860, 520};

// A full-screen panel: a dimmed backdrop that swallows touches and a centred card with a title.
template <class T>
T* Panel(Engine& e, Transform* canvas, const char* name, const std::string& title, Transform*& card) {
  // The component goes on the full-screen object, not on the card, so hiding its object takes the
  // backdrop away too. The card comes back through the reference parameter because callers need
  // both: the component for their button handlers and the card as the parent of what they add.
  GameObject* g = K::Stretch(e, name, canvas);
  K::Backdrop(e, g->transform(), kDim);
  GameObject* c = K::Rect(e, "Card", g->transform(), kCentre, {0, 0}, kCardSize);
  K::Fill(c, kCard);
  GameObject* heading = K::Rect(e, "Title", c->transform(), {0.5f, 1}, {0, -55}, {800, 80});
  K::Label(e, heading->transform(), "<b>" + title + "</b>", 54, kTitle);
  card = c->transform();
  return g->AddComponent<T>();
}

// One counter row of a result card: a caption on the left, the counter on the right.
Ref<Text> Row(Engine& e, Transform* card, int index, const std::string& caption) {
  // Rows hang from the card's top edge: index 0 is centred 140 down and index 3 is at 140 + 156 =
  // 296. A height of 46 on a step of 52 leaves a gap of 6. Only the counter is returned, since the
  // caption never changes.
  GameObject* row = K::Rect(e, caption, card, {0.5f, 1}, {0, -140.0f - 52.0f * index}, {640, 46});
  K::Label(e, row->transform(), caption, 30, {0.85f, 0.85f, 0.8f, 1}, TextAlignment::MiddleLeft);
  return K::Label(e, row->transform(), "0", 32, kTitle, TextAlignment::MiddleRight);
}

// Buttons evenly along the bottom of a card.
void ButtonRow(Engine& e, Transform* card, std::vector<std::pair<std::string, std::function<void()>>> buttons) {
  // Subtracting (n - 1) / 2 centres the row: three buttons land at -270, 0 and 270, two at -135
  // and 135, and a single one at 0. With buttons 240 wide the gaps are 30. Three take 780 of the
  // card's 860, so a fourth would not fit.
  const float n = static_cast<float>(buttons.size());
  for (size_t i = 0; i < buttons.size(); ++i)
    K::Button(e, card, buttons[i].first, {0.5f, 0}, {(static_cast<float>(i) - (n - 1) / 2) * 270, 70}, {240, 72},
              std::move(buttons[i].second));
}

// The settings sheet over the pause card, opened from its corner and closed back to it.
void BuildPauseSettings(Engine& e, Warden::Pause& pause, Transform* pauseCard) {
  // The sheet is a child of the panel, not of the card, and is added after it, so it is drawn over
  // the card. At 920 by 600 it covers the card completely.
  GameObject* sheet = K::Rect(e, "Settings", pause.transform(), kCentre, {0, 0}, {920, 600});
  K::Fill(sheet, kCard, true);
  GameObject* heading = K::Rect(e, "Title", sheet->transform(), {0.5f, 1}, {0, -40}, {800, 60});
  K::Label(e, heading->transform(), "<b>SETTINGS</b>", 40, kTitle);
  // The rows start 70 below the sheet's top, exactly where the title's rectangle ends: it is
  // centred at 40 and is 60 tall.
  Warden::SettingsControls* controls = SettingsSheet::Build(e, sheet->transform(), 70);
  pause.settings = controls;
  K::Button(e, sheet->transform(), "Back", {0.5f, 0}, {0, 44}, {240, 56}, [sheet, controls] {
    // The bindings page is closed along with the sheet; otherwise it would still be open the next
    // time the sheet is shown.
    controls->CloseBindingsPage();
    sheet->SetActive(false);
  });
  sheet->SetActive(false);
  K::Button(e, pauseCard, "Settings", {1, 1}, {-105, -50}, {170, 56}, [sheet, controls] {
    sheet->SetActive(true);
    // Refreshing on each opening matters because the sheet is kept and reused, not rebuilt.
    controls->Refresh();
  });
}

void BuildPause(Engine& e, Transform* canvas) {
  Transform* card;
  auto* pause = Panel<Warden::Pause>(e, canvas, "Pause", "PAUSED", card);
  // The handlers copy the pause pointer. A capture by reference would point at a local variable
  // that is gone by the time anyone clicks.
  GameObject* toggle = K::Button(e, card, "", kCentre, {-200, 90}, {54, 54}, [pause] { pause->OnAutoshootValueChanged(); });
  // The tick is a separate child, so Pause can show or hide it through checkImg while the box
  // around it stays.
  GameObject* tick = K::Rect(e, "Check", toggle->transform(), kCentre, {0, 0}, {34, 34});
  K::Fill(tick, {0.55f, 0.85f, 0.4f, 1});
  pause->checkImg = tick;
  GameObject* autoLabel = K::Rect(e, "Auto fire", card, kCentre, {60, 90}, {420, 54});
  K::Label(e, autoLabel->transform(), "Automatic fire", 30, Color::White(), TextAlignment::MiddleLeft);
  // These heights must match those of the two sliders below, 10 and -60, or the captions drift
  // away from their tracks.
  const std::pair<const char*, float> sliders[] = {{"Touch look", 10}, {"Touch aim", -60}};
  for (const auto& [caption, y] : sliders) {
    GameObject* label = K::Rect(e, caption, card, kCentre, {-230, y}, {260, 40});
    K::Label(e, label->transform(), caption, 26, Color::White(), TextAlignment::MiddleLeft);
  }
  // Both sliders run from 5 to 100, so neither sensitivity can be dragged down to zero.
  Slider* look = K::Slider(e, card, {110, 10}, {380, 22}, 5, 100);
  look->onValueChanged.Subscribe(look->gameObject(), [pause](float v) { pause->OnTouchpadSensitivityChanged(v); });
  Slider* aim = K::Slider(e, card, {110, -60}, {380, 22}, 5, 100);
  aim->onValueChanged.Subscribe(aim->gameObject(), [pause](float v) { pause->OnTouchpadAimingSensitivityChanged(v); });
  pause->touchpadSensitivitySlider = look;
  pause->touchpadAimingSensitivitySlider = aim;
  ButtonRow(e, card, {{"Resume", [pause] { pause->OnResume(); }},
                      {"Replay", [pause] { pause->OnReplay(); }},
                      {"Home", [pause] { pause->OnLoadHome(); }}});
  // This comes last so that the sheet is stacked over the finished card and the Settings button
  // over the wide title rectangle.
  BuildPauseSettings(e, *pause, card);
}

// A panel that only announces: a big word over the scene, no card.
template <class T>
void Banner(Engine& e, Transform* canvas, const char* name, const std::string& word, Color color) {
  GameObject* g = K::Stretch(e, name, canvas);
  K::Fill(g, {0, 0, 0, 0.25f});
  // The band is far wider than the 1280 reference width so that it reaches both edges on very wide
  // screens too. It shares its centre and height with the word below, and the two should move
  // together.
  GameObject* band = K::Rect(e, "Band", g->transform(), kCentre, {0, 60}, {4000, 150});
  K::Fill(band, {0, 0, 0, 0.6f});
  GameObject* text = K::Rect(e, "Word", g->transform(), kCentre, {0, 60}, {900, 150});
  K::Label(e, text->transform(), "<b>" + word + "</b>", 96, color);
  g->AddComponent<T>();
}

// The manager is captured by reference in the video button's handler, so it has to live as long as
// the panel does. The counters go into its "v" fields, while the failure panel fills the "d"
// fields.
void BuildComplete(Engine& e, Transform* canvas, Warden::GameManager& m) {
  Transform* card;
  auto* complete = Panel<Warden::Complete>(e, canvas, "Complete", "MISSION COMPLETE", card);
  m.vBonusReward = Row(e, card, 0, "Bonus");
  m.vEnemyKilled = Row(e, card, 1, "Kills");
  m.vHeadShot = Row(e, card, 2, "Headshots");
  // What the mission earned, apart from the balance it leaves.
  m.vMissionScore = Row(e, card, 3, "Coins earned");
  m.vTotal = Row(e, card, 4, "Balance");
  // This button sits in a line of its own: it spans 132 to 188 above the card's bottom, and the
  // row below it ends at 106.
  m.doubleRewardBtn = K::Button(e, card, "Double bonus (video)", {0.5f, 0}, {0, 160}, {360, 56},
                                [&m] { m.DoubleRewardReq(); }, {0.45f, 0.32f, 0.08f, 0.95f});
  ButtonRow(e, card, {{"Replay", [complete] { complete->OnReplay(); }},
                      {"Home", [complete] { complete->OnLoadHome(); }},
                      {"Next", [complete] { complete->OnNextMission(); }}});
}

// Compared with the success card there is no bonus row, no video button and no Next, so the
// remaining rows move up by one index.
void BuildFinish(Engine& e, Transform* canvas, Warden::GameManager& m) {
  Transform* card;
  auto* finish = Panel<Warden::Finish>(e, canvas, "Finish", "MISSION FAILED", card);
  m.dEnemyKilled = Row(e, card, 0, "Kills");
  m.dHeadShot = Row(e, card, 1, "Headshots");
  m.dMissionScore = Row(e, card, 2, "Coins earned");
  m.dTotal = Row(e, card, 3, "Balance");
  ButtonRow(e, card, {{"Replay", [finish] { finish->OnReplay(); }}, {"Home", [finish] { finish->OnLoadHome(); }}});
}

void BuildRevive(Engine& e, Transform* canvas) {
  Transform* card;
  auto* revive = Panel<Warden::Revive>(e, canvas, "Revive", "REVIVE?", card);
  ButtonRow(e, card, {{"Revive", [revive] { revive->ReviveThePlayer(); }}});
}

void BuildAmmoRefill(Engine& e, Transform* canvas, Warden::GameManager& m) {
  Transform* card;
  auto* refill = Panel<Warden::AmmoRefill>(e, canvas, "AmmoRefill", "OUT OF AMMO", card);
  GameObject* line = K::Rect(e, "Offer", card, kCentre, {0, 40}, {760, 60});
  K::Label(e, line->transform(), "Watch a video for a full magazine", 32);
  // These two are placed by hand because the manager needs the first button's object and ButtonRow
  // returns none. The offsets of 135 either way are what ButtonRow would give for two.
  m.AmmoRefillGPAdBtn = K::Button(e, card, "Refill (video)", {0.5f, 0}, {-135, 70}, {240, 72},
                                  [refill] { refill->GetTheAmmoRefill(); }, {0.45f, 0.32f, 0.08f, 0.95f});
  K::Button(e, card, "Home", {0.5f, 0}, {135, 70}, {240, 72}, [refill] { refill->OnLoadHome(); });
  K::Button(e, card, "X", {1, 1}, {-40, -40}, {56, 56}, [refill] { refill->OnPanelClose(); });
}

void BuildDownloading(Engine& e, Transform* canvas) {
  GameObject* g = K::Stretch(e, "Downloading", canvas);
  // Full opacity hides the scene completely, unlike the dimmed panels.
  K::Fill(g, {0.05f, 0.06f, 0.05f, 1}, true);
  GameObject* title = K::Rect(e, "Title", g->transform(), kCentre, {0, 80}, {800, 90});
  K::Label(e, title->transform(), "<b>LOADING</b>", 64, kTitle);
  GameObject* bar = K::Rect(e, "Bar", g->transform(), kCentre, {0, -20}, {700, 30});
  K::Fill(bar, {0.15f, 0.15f, 0.15f, 1});
  GameObject* front = K::Stretch(e, "Foreground", bar->transform());
  Image* fill = K::Fill(front, {0.55f, 0.75f, 0.35f, 1});
  // The foreground always spans the whole bar; progress changes only the share of it that is
  // drawn, from none at 0 to all at 1. That depends on the filled image type being set.
  fill->Type = ImageType::Filled;
  fill->Method = FillMethod::Horizontal;
  fill->SetFillAmount(0);
  GameObject* percent = K::Rect(e, "Progress", g->transform(), kCentre, {0, -75}, {300, 50});
  K::Label(e, percent->transform(), "0%", 32);
  auto* panel = g->AddComponent<Warden::Downloading>();
  panel->foreground = fill;
  // The text component is added to the child that the label helper names "Label". If that name
  // changes, Find no longer reaches it.
  panel->progressText = percent->transform()->Find("Label")->gameObject()->AddComponent<Corvid::BaseText>();
}

void BuildHint(Engine& e, Transform* canvas, Warden::GameManager& m) {
  GameObject* g = K::Stretch(e, "StartTutPanel", canvas);
  K::Backdrop(e, g->transform(), kDim);
  GameObject* card = K::Rect(e, "Card", g->transform(), kCentre, {0, 0}, {860, 420});
  K::Fill(card, kCard);
  GameObject* text = K::Rect(e, "Hint", card->transform(), kCentre, {0, 40}, {780, 260});
  // One thought a line, each short enough never to wrap, in the words of the device in hand.
  auto* prompt = text->AddComponent<Warden::ControlPrompt>();
  // The label starts empty; the prompt holds one text for the keyboard and one for the pad. Names
  // in braces mark where an action's key belongs, while the pad text names its controls directly.
  prompt->text = K::Label(e, text->transform(), "", 28);
  prompt->keyboard =
      "<b>Clear the area</b>\n"
      "Move with {Move forward} {Move left} {Move back} {Move right}, look with the mouse\n"
      "Fire with {Fire}, aim with {Aim}\n"
      "Every enemy soldier must fall";
  prompt->pad =
      "<b>Clear the area</b>\n"
      "Move with the left stick, look with the right\n"
      "Fire with RT, aim with LT\n"
      "Every enemy soldier must fall";
  K::Button(e, card->transform(), "Start", {0.5f, 0}, {0, 60}, {240, 72}, [&m] { m.StartGame(); });
  // The hint starts hidden and the manager gets the object to show. When the hint is not built,
  // startTutPanel is left untouched.
  g->SetActive(false);
  m.startTutPanel = g;
}

}  // namespace

GameObject* MissionPanels::Build(Engine& e, Warden::GameManager& manager, bool withHint) {
  GameObject* g = e.CreateGameObject("Panels Canvas", true);
  auto* canvas = g->AddComponent<Canvas>();
  // Matching height alone keeps the layout 720 units tall on any screen while the width varies:
  // 2400 by 1080 pixels gives 1600 by 720 units. The tallest sheet, at 600, therefore fits
  // everywhere.
  canvas->SetReferenceResolution({1280, 720});
  canvas->SetMatchWidthOrHeight(1);
  canvas->SortOrder = 10;
  K::KeepToSafeArea(*canvas);
  Transform* root = g->transform();
  // The order of these calls is also the stacking order, later panels lying over earlier ones, so
  // the loading screen covers the mission panels before it.
  BuildPause(e, root);
  Banner<Warden::Victory>(e, root, "Victory", "VICTORY", {0.98f, 0.85f, 0.35f, 1});
  BuildComplete(e, root, manager);
  Banner<Warden::Defeat>(e, root, "Defeat", "YOU ARE DOWN", {0.95f, 0.35f, 0.3f, 1});
  BuildFinish(e, root, manager);
  BuildRevive(e, root);
  BuildAmmoRefill(e, root, manager);
  BuildDownloading(e, root);
  if (withHint) BuildHint(e, root, manager);
  g->AddComponent<Corvid::CanvasManager>();
  return g;
}

}  // namespace content
