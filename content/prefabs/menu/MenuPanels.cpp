/*
 * Builds the menu's screens in code on one canvas, with their captions, pictures, animators and
 * the links between behaviours. Build makes the top bar first, because other screens are handed
 * it, then calls one builder per screen. Each builder puts the behaviour on a full-screen root,
 * lays out a Content child, wires the buttons to the behaviour and fills its fields; small helpers
 * carry the shared look. Later siblings are drawn over earlier ones, so the order of the calls
 * decides what covers what. The back key is bound at the end, when its screens exist.
 */
#include "content/prefabs/menu/MenuPanels.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "content/prefabs/menu/MapCardArt.h"
#include "content/prefabs/menu/MenuPictures.h"
#include "content/prefabs/menu/PanelAnimations.h"
#include "content/prefabs/panels/SettingsSheet.h"
#include "content/prefabs/panels/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/CanvasManager.h"
#include "game/core/Events.h"
#include "game/input/ControlPrompt.h"
#include "game/menu/DailyReward.h"
#include "game/menu/Downloading.h"
#include "game/menu/LandingScreen.h"
#include "game/menu/LocationChoose.h"
#include "game/menu/Menu.h"
#include "game/menu/MenuBackKey.h"
#include "game/menu/MissionSelection.h"
#include "game/menu/PlayerChoose.h"
#include "game/menu/PlayerProfile.h"
#include "game/menu/QuitConfirmation.h"
#include "game/menu/Settings.h"
#include "game/menu/TopBarManager.h"
#include "game/menu/WeaponChoose.h"

namespace content {

using namespace engine;
using Clip = PanelAnimations::Clip;
using Kind = PanelAnimations::Kind;

namespace {

const Color kPanel{0.06f, 0.08f, 0.1f, 0.88f};
const Color kCard{0.12f, 0.15f, 0.18f, 0.95f};
const Color kAccent{0.96f, 0.62f, 0.16f, 1};
const Color kGreen{0.27f, 0.62f, 0.33f, 1};
const Color kRed{0.85f, 0.27f, 0.22f, 1};
const Color kMuted{0.72f, 0.76f, 0.8f, 1};
const Color kDark{0.16f, 0.19f, 0.22f, 0.95f};
const Color kCoin{1, 0.8f, 0.2f, 1};
// The top bar's height: screens under it centre on the room below (canvas units).
constexpr float kTopBar = 96;
// Centre of the room under the top bar, from the middle of the safe area.
constexpr float kBelowBar = -kTopBar / 2;
// A slide this far leaves a screen-wide panel wholly off even the widest screen, so nothing of
// it shows before it moves.
constexpr float kOffscreen = 2000;

GameObject* Rect(Engine& e, const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                 Vector2 size) {
  return UiKit::Rect(e, name, parent, anchor, position, size);
}

Text* Label(Engine& e, Transform* parent, const std::string& text, int size, Color color = Color::White(),
            TextAlignment alignment = TextAlignment::MiddleCenter) {
  return UiKit::Label(e, parent, text, size, color, alignment);
}

Text* LabelAt(Engine& e, Transform* parent, const std::string& text, int size, Vector2 anchor, Vector2 position,
              Vector2 box, Color color = Color::White(), TextAlignment alignment = TextAlignment::MiddleCenter) {
  return Label(e, Rect(e, "Text", parent, anchor, position, box)->transform(), text, size, color, alignment);
}

// A flat button whose first child is its caption.
Button* MakeButton(Engine& e, Transform* parent, const std::string& caption, Vector2 anchor, Vector2 position,
                   Vector2 size, Color color, std::function<void()> onClick, int fontSize = 28) {
  GameObject* g = Rect(e, caption, parent, anchor, position, size);
  UiKit::Fill(g, color, true);
  auto* button = g->AddComponent<Button>();
  // An empty `onClick` is left unsubscribed, since calling an empty std::function throws.
  // BuildLanding passes `{}` and subscribes PLAY itself; BuildDailyReward passes `{}` and hands
  // the button to the rewards object.
  if (onClick) button->onClick.Subscribe(g, std::move(onClick));
  Label(e, g->transform(), "<b>" + caption + "</b>", fontSize);
  return button;
}

// A panel: its behaviour on a full-screen root, and a "Content" child that the animations move.
template <class T>
T* Panel(Engine& e, Transform* root, const std::string& name, Transform** content) {
  // `content` is an out parameter written without a test, so callers must pass a real address. The
  // root that holds the behaviour is never what a clip moves: the clips get Content or something
  // inside it.
  GameObject* g = UiKit::Stretch(e, name, root);
  *content = UiKit::Stretch(e, "Content", g->transform())->transform();
  return g->AddComponent<T>();
}

// `first` is the state the animator starts in: the top bar names its one clip, the others pass
// "Idle" or "Hidden", which are not in their clip lists. `hideAfterOut` is true for the main menu
// and the two shops, the panels that have both an in and an out clip.
Animator* Animate(GameObject& panel, const std::vector<Clip>& clips, const std::string& first, bool hideAfterOut) {
  return PanelAnimations::Attach(panel, PanelAnimations::Build(clips, first, hideAfterOut));
}

// Returns the fill, not the track, because the fill's amount is what the shop changes. It is
// stretched over the whole track and set to Filled, so the amount uncovers it horizontally without
// resizing anything. It stays empty until the shop sets it.
Image* Bar(Engine& e, Transform* parent, const std::string& caption, float y) {
  LabelAt(e, parent, caption, 20, {0.5f, 0.5f}, {-110, y}, {200, 30}, kMuted, TextAlignment::MiddleLeft);
  GameObject* back = Rect(e, caption + "Bar", parent, {0.5f, 0.5f}, {80, y}, {220, 14});
  UiKit::Fill(back, {0.22f, 0.25f, 0.28f, 1});
  GameObject* fill = UiKit::Stretch(e, "Fill", back->transform());
  auto* image = UiKit::Fill(fill, kAccent);
  image->Type = ImageType::Filled;
  image->Method = FillMethod::Horizontal;
  image->SetFillAmount(0);
  return image;
}

// ---- landing screen and top bar

Warden::LandingScreen* BuildLanding(Engine& e, Transform* root, const MenuStage& stage, GameObject* topBar) {
  Transform* content = nullptr;
  auto* landing = Panel<Warden::LandingScreen>(e, root, "LandingScreen", &content);
  GameObject* shade = Rect(e, "Backdrop", content, {0.5f, 0}, {0, 130}, {4000, 260});
  UiKit::Fill(shade, {0, 0, 0, 0.45f});
  LabelAt(e, content, "<b>WARDEN</b>", 120, {0.5f, 0.5f}, {0, 150}, {1000, 150}, {0.97f, 0.94f, 0.86f, 1});
  LabelAt(e, content, "SPECIAL OPERATIONS", 30, {0.5f, 0.5f}, {0, 60}, {900, 40}, kAccent);
  Button* play = MakeButton(e, content, "PLAY", {0.5f, 0}, {0, 150}, {320, 96}, kAccent, {}, 44);
  play->onClick.Subscribe(play, [landing] { landing->OnPlay(); });
  LabelAt(e, content, "Deploying automatically in a moment...", 20, {0.5f, 0}, {0, 70}, {900, 30}, kMuted);
  landing->animator =
      Animate(*landing->gameObject(),
              {{"LandingOutAnim", Kind::SlideOut, content->gameObject()->rectTransform(), {0, -900}, 1.6f, 0.6f}},
              "Idle", false);
  // The landing screen is given the cutscene and top bar objects, so BuildTopBar has to run before
  // this.
  landing->cutsceneHolder = stage.cutsceneHolder;
  landing->topBarHolder = topBar;
  return landing;
}

Warden::TopBarManager* BuildTopBar(Engine& e, Transform* root, std::vector<Sprite> avatars) {
  // The zero width works because the anchors are then spread from the left edge to the right, and
  // the width only adds to that span. With y at minus half the height, the bar's edges lie at 0
  // and -96 from the top.
  GameObject* bar = Rect(e, "TopBar", root, {0.5f, 1}, {0, -kTopBar / 2}, {0, kTopBar});
  bar->rectTransform()->SetAnchorMin({0, 1});
  bar->rectTransform()->SetAnchorMax({1, 1});
  auto* top = bar->AddComponent<Warden::TopBarManager>();
  GameObject* strip = UiKit::Stretch(e, "Strip", bar->transform());
  UiKit::Fill(strip, {0.04f, 0.05f, 0.07f, 0.8f});

  GameObject* avatar = Rect(e, "Avatar", strip->transform(), {0, 0.5f}, {60, 0}, {72, 72});
  auto* avatarImage = UiKit::Fill(avatar, Color::White(), true);
  avatar->AddComponent<Button>()->onClick.Subscribe(avatar, [top] { top->OnProfile(); });
  top->avatarHolder = avatarImage;
  // `avatars` came in by value, so moving it leaves the caller's list intact for BuildProfile.
  top->avatarsArr = std::move(avatars);
  top->usernameText = LabelAt(e, strip->transform(), "Bot", 30, {0, 0.5f}, {250, 8}, {260, 40}, Color::White(),
                              TextAlignment::MiddleLeft);
  LabelAt(e, strip->transform(), "tap the picture to edit your profile", 16, {0, 0.5f}, {250, -22}, {260, 24}, kMuted,
          TextAlignment::MiddleLeft);

  GameObject* coins = Rect(e, "Coins", strip->transform(), {1, 0.5f}, {-170, 0}, {250, 60});
  UiKit::Fill(coins, kDark);
  UiKit::Fill(Rect(e, "CoinIcon", coins->transform(), {0, 0.5f}, {32, 0}, {36, 36}), kCoin);
  LabelAt(e, coins->transform(), "<b>$</b>", 24, {0, 0.5f}, {32, 0}, {36, 36}, {0.45f, 0.3f, 0.05f, 1});
  top->totalCoinsText =
      LabelAt(e, coins->transform(), "0", 32, {0, 0.5f}, {150, 0}, {160, 50}, kCoin, TextAlignment::MiddleRight);

  Button* watch = MakeButton(
      e, strip->transform(), "FREE", {1, 0.5f}, {-400, 0}, {170, 60}, kGreen, [top] { top->WatchAdCoins(); }, 22);
  // The first child is the caption that MakeButton adds. Ending its right anchor at 0.55 keeps
  // FREE in the left 93.5 of the button's 170 units and leaves the rest to the coin amount.
  watch->transform()->Children().front()->gameObject()->rectTransform()->SetAnchorMax({0.55f, 1});
  top->coinsAmountTopBarText = LabelAt(e, watch->transform(), "+200", 22, {1, 0.5f}, {-40, 0}, {80, 50}, kCoin);
  top->watchAdTopBtn = watch->gameObject();

  top->animator =
      Animate(*bar, {{"TopBarIn", Kind::SlideIn, strip->rectTransform(), {0, 140}, 0.6f, 0.5f}}, "TopBarIn", false);
  // The animator starts in TopBarIn, so it is built switched off and the bar waits until it is
  // enabled. The strip is parked at 140, the same offset the clip slides in from and more than the
  // bar's 96 units, so no edge of it shows meanwhile.
  top->animator->SetEnabled(false);
  strip->rectTransform()->SetAnchoredPosition({0, 140});  // up out of sight until the bar starts
  return top;
}

// ---- main menu

Warden::Menu* BuildMenu(Engine& e, Transform* root, GameObject* holder, Warden::TopBarManager* topBar) {
  Transform* content = nullptr;
  auto* menu = Panel<Warden::Menu>(e, root, "Menu", &content);
  // Anchored to the left edge: centre 230 and width 380 put the column at 40 to 420, so the slide
  // of -700 takes its right edge to -280, off the screen.
  GameObject* column = Rect(e, "Column", content, {0, 0.5f}, {230, kBelowBar}, {380, 530});
  UiKit::Fill(column, kPanel);
  LabelAt(e, column->transform(), "<b>WARDEN</b>", 56, {0.5f, 1}, {0, -50}, {360, 70}, {0.97f, 0.94f, 0.86f, 1});
  LabelAt(e, column->transform(), "MAIN MENU", 18, {0.5f, 1}, {0, -92}, {360, 24}, kAccent);
  MakeButton(
      e, column->transform(), "PLAY", {0.5f, 1}, {0, -160}, {320, 80}, kAccent, [menu] { menu->OnPlay(); }, 40);
  const std::array<std::pair<const char*, void (Warden::Menu::*)()>, 4> items{
      {{"WEAPONS", &Warden::Menu::OnGuns},
       {"SOLDIERS", &Warden::Menu::OnPlayers},
       {"PROFILE", &Warden::Menu::OnProfile},
       {"SETTINGS", &Warden::Menu::OnSettings}}};
  // Rows are 62 apart and 56 high, a gap of 6: the centres are -244, -306, -368 and -430, with
  // DAILY REWARD as a fifth row at -492. Its lower edge is at -520 and the column ends at -530, so
  // a sixth row needs a taller column.
  for (size_t i = 0; i < items.size(); ++i) {
    // Copied out so that the handler holds the member pointer itself; `items` is gone once this
    // function returns.
    auto method = items[i].second;
    MakeButton(e, column->transform(), items[i].first, {0.5f, 1}, {0, -244 - 62.0f * i}, {320, 56}, kDark,
               [menu, method] { (menu->*method)(); });
  }
  // Raised as an event, so the menu needs no pointer to the daily reward panel, which Build makes
  // later.
  MakeButton(e, column->transform(), "DAILY REWARD", {0.5f, 1}, {0, -244 - 62.0f * 4}, {320, 56},
             {0.35f, 0.28f, 0.1f, 0.95f}, [] { Corvid::Events::RequestDailyReward.Call(); });
  auto* quits = content->gameObject()->AddComponent<Warden::ControlPrompt>();
  quits->text = LabelAt(e, content, "", 18, {1, 0}, {-90, 30}, {160, 30}, kMuted);
  quits->keyboard = "Esc quits";
  quits->pad = "B quits";
  menu->animator = Animate(*menu->gameObject(),
                           {{"MenuCompoIn", Kind::SlideIn, column->rectTransform(), {-700, 0}, 0.6f, 0.5f},
                            {"MenuCompoOut", Kind::SlideOut, column->rectTransform(), {-700, 0}, 1.1f, 0.5f}},
                           "Hidden", true);
  menu->menuHolder = holder;
  menu->topBar = topBar;
  return menu;
}

// ---- maps, missions, loading

Warden::LocationChoose* BuildLocations(Engine& e, Transform* root, const Warden::MenuCatalog& catalog) {
  Transform* content = nullptr;
  auto* maps = Panel<Warden::LocationChoose>(e, root, "LocationChoose", &content);
  LabelAt(e, content, "<b>SELECT MAP</b>", 48, {0.5f, 1}, {0, -150}, {900, 60});
  const std::vector<Sprite> cardPictures = MapCardArt::Paint(e);
  for (int i = 0; i < Warden::MenuCatalog::ThemeCount; ++i) {
    // With four themes the centres fall at -435, -145, 145 and 435. Frames 260 wide leave gaps of
    // 30 and end at 565 on either side, inside the 640 that is half the reference width.
    GameObject* frame =
        Rect(e, "Map" + std::to_string(i), content, {0.5f, 0.5f}, {(i - 1.5f) * 290, kBelowBar + 18}, {260, 320});
    UiKit::Fill(frame, Color::White(), true);
    auto* button = frame->AddComponent<Button>();
    button->onClick.Subscribe(frame, [maps, i] { maps->OnThemeSelection(i); });
    // The card is 12 units smaller than the white frame each way, which leaves a border of 6. Its
    // 248 by 308 is also MapCardArt's picture size, one texel to a canvas unit, so the two have to
    // change together.
    GameObject* card = Rect(e, "Card", frame->transform(), {0.5f, 0.5f}, {0, 0}, {248, 308});
    UiKit::Fill(card, Color::White())->SetSprite(cardPictures[static_cast<size_t>(i)]);
    // The band covers the lowest 80 of the card's 308 units, which is texel row 228 and down.
    // Horizon and the small details in MapCardArt are placed with that in mind.
    GameObject* band = Rect(e, "Band", card->transform(), {0.5f, 0}, {0, 40}, {248, 80});
    UiKit::Fill(band, {0, 0, 0, 0.55f});
    Label(e, band->transform(), "<b>" + catalog.themes[static_cast<size_t>(i)].name + "</b>", 32);
    LabelAt(e, card->transform(), fmt::format("MAP {}", i + 1), 20, {0.5f, 1}, {0, -30}, {240, 30}, {1, 1, 1, 0.85f});
    GameObject* lock = UiKit::Stretch(e, "Lock", frame->transform());
    UiKit::Fill(lock, {0, 0, 0, 0.7f});
    Label(e, lock->transform(), "<b>LOCKED</b>", 30, kMuted);
    // Button and lock are appended together, so one theme index serves both lists and
    // OnThemeSelection.
    maps->themesBtns.push_back(button);
    maps->lockImg.push_back(lock);
  }
  MakeButton(e, content, "BACK", {0, 0}, {120, 60}, {180, 64}, kDark, [maps] { maps->OnBack(); });
  maps->animator =
      Animate(*maps->gameObject(),
              {{"MapsSelAnimOut", Kind::SlideOut, content->gameObject()->rectTransform(), {0, -900}, 1.6f, 0.6f}},
              "Idle", false);
  return maps;
}

Warden::MissionSelection* BuildMissions(Engine& e, Transform* root, const Warden::MenuCatalog& catalog,
                                        const std::vector<Sprite>& gunPictures) {
  Transform* content = nullptr;
  auto* missions = Panel<Warden::MissionSelection>(e, root, "MissionSelection", &content);
  missions->unlockBtnBG = MenuPictures::MissionButton(e, true);
  missions->lockBtnBG = MenuPictures::MissionButton(e, false);
  missions->themeNameText = LabelAt(e, content, " ", 48, {0.5f, 1}, {0, -kTopBar - 34}, {900, 60}, kAccent);
  LabelAt(e, content, "SELECT MISSION", 20, {0.5f, 1}, {0, -kTopBar - 76}, {900, 30}, kMuted);
  GameObject* grid = Rect(e, "Missions", content, {0.5f, 0.5f}, {-330, kBelowBar + 18}, {560, 300});
  UiKit::Fill(grid, kPanel);
  // Every theme gets a holder with its own set of buttons, and all the holders are stretched over
  // the same grid. They overlap completely, so the panel has to keep one active at a time; it
  // finds them through `themeHolder`, in theme order.
  for (int t = 0; t < Warden::MenuCatalog::ThemeCount; ++t) {
    const auto& theme = catalog.themes[static_cast<size_t>(t)];
    Warden::missionsDetail detail;
    detail.themeName = theme.name;
    detail.missionTargetArr = theme.briefings;
    GameObject* holder = UiKit::Stretch(e, "Theme" + std::to_string(t), grid->transform());
    for (int m = 0; m < Warden::MenuCatalog::MissionsPerTheme; ++m) {
      // The first three missions fill a row at -160, 0 and 160. Later ones use the same columns
      // shifted right by 80, so missions 3 and 4 land at -80 and 80, centred below. That is room
      // for five: a sixth would be at 240 and, being 130 wide, would cross the grid's right edge
      // at 280.
      const Vector2 at{(m % 3 - 1) * 160.0f, m < 3 ? 70.0f : -80.0f};
      GameObject* b = Rect(e, "Mission" + std::to_string(m), holder->transform(), {0.5f, 0.5f},
                           {at.x + (m < 3 ? 0 : 80), at.y}, {130, 130});
      UiKit::Fill(b, Color::White(), true);
      auto* button = b->AddComponent<Button>();
      // Only the mission's index is passed, not the theme the button belongs to, so the panel has
      // to know which theme is selected.
      button->onClick.Subscribe(b, [missions, m] { missions->SelectLevel(m); });
      // The panel numbers the open missions itself.
      Label(e, Rect(e, "Text", b->transform(), {0.5f, 0.5f}, {0, 0}, {130, 130})->transform(), "", 54);
      detail.missionBtnsArr.push_back(button);
    }
    detail.themeHolder = holder;
    missions->missionsDetailArr.push_back(std::move(detail));
  }
  GameObject* brief = Rect(e, "Briefing", content, {0.5f, 0.5f}, {300, kBelowBar + 48}, {600, 240});
  UiKit::Fill(brief, kPanel);
  LabelAt(e, brief->transform(), "<b>BRIEFING</b>", 22, {0.5f, 1}, {0, -24}, {560, 30}, kAccent,
          TextAlignment::MiddleLeft);
  GameObject* briefText = Rect(e, "BriefingText", brief->transform(), {0.5f, 0.5f}, {0, -20}, {560, 170});
  missions->missionDetailText = Label(e, briefText->transform(), " ", 24, Color::White(), TextAlignment::UpperLeft);
  Button* play = MakeButton(
      e, content, "PLAY", {0.5f, 0.5f}, {450, -200}, {300, 84}, kAccent, [missions] { missions->OnPlay(); }, 40);
  missions->playBtn = play->gameObject();
  MakeButton(e, content, "BACK", {0, 0}, {120, 60}, {180, 64}, kDark, [missions] { missions->OnBack(); });

  // A card over a dimmed mission screen: nothing behind it can be pressed until it closes.
  GameObject* holder = UiKit::Stretch(e, "NewGunNotice", content);
  UiKit::Backdrop(e, holder->transform(), {0, 0, 0, 0.55f});
  GameObject* notice = Rect(e, "Card", holder->transform(), {0.5f, 0.5f}, {0, 0}, {620, 380});
  UiKit::Fill(notice, {0.05f, 0.06f, 0.08f, 0.97f}, true);
  LabelAt(e, notice->transform(), "<b>NEW WEAPON AVAILABLE!</b>", 34, {0.5f, 1}, {0, -45}, {600, 50}, kAccent);
  LabelAt(e, notice->transform(), "Your coins now buy a new gun.", 20, {0.5f, 1}, {0, -85}, {600, 30}, kMuted);
  GameObject* shine = Rect(e, "Shine", notice->transform(), {0.5f, 0.5f}, {0, 10}, {330, 170});
  missions->GunImgShinerHolder = UiKit::Fill(shine, {1, 0.75f, 0.3f, 0.35f});
  GameObject* picture = Rect(e, "Gun", notice->transform(), {0.5f, 0.5f}, {0, 10}, {300, 150});
  missions->GunImgHolder = UiKit::Fill(picture, Color::White());
  missions->GunImgHolder->PreserveAspect = true;
  MakeButton(e, notice->transform(), "GET IT", {0.5f, 0}, {-90, 55}, {220, 66}, kAccent,
             [missions] { missions->UnlockNewGun(); });
  // LATER hides the notice without telling the panel. The handler keeps a Ref and tests it first,
  // so the press does nothing once the Ref no longer holds the object.
  MakeButton(e, notice->transform(), "LATER", {0.5f, 0}, {140, 55}, {180, 66}, kDark,
             [holder = Ref<GameObject>(holder)] {
               if (holder) holder->SetActive(false);
             });
  holder->SetActive(false);
  missions->gunUnlockNotifyPanel = holder;
  // Prices are appended in catalog order while the pictures are taken as given, so `gunPictures`
  // must follow `catalog.weapons` for one index to mean the same gun in both lists.
  missions->GunsImgsArr = gunPictures;
  for (const auto& weapon : catalog.weapons) missions->GunsPricesArr.push_back(weapon.price);
  return missions;
}

Warden::UI::Menu::Downloading* BuildLoading(Engine& e, Transform* root) {
  Transform* content = nullptr;
  auto* loading = Panel<Warden::UI::Menu::Downloading>(e, root, "Downloading", &content);
  // Opaque, unlike the backdrop behind the modal boxes, so the menu does not show through. The
  // screen has no button, and its back key step is empty.
  UiKit::Backdrop(e, content, {0.03f, 0.04f, 0.05f, 1});
  LabelAt(e, content, "<b>LOADING MISSION</b>", 44, {0.5f, 0.5f}, {0, 60}, {900, 60});
  GameObject* back = Rect(e, "Bar", content, {0.5f, 0.5f}, {0, -20}, {700, 22});
  UiKit::Fill(back, {0.18f, 0.2f, 0.22f, 1});
  auto* fill = UiKit::Fill(UiKit::Stretch(e, "Fill", back->transform()), kAccent);
  fill->Type = ImageType::Filled;
  fill->Method = FillMethod::Horizontal;
  fill->SetFillAmount(0);
  loading->progressBar = fill;
  loading->progressText = LabelAt(e, content, "0%", 28, {0.5f, 0.5f}, {0, -70}, {300, 40}, kMuted);
  return loading;
}

// ---- shops

struct ShopFrame {
  Transform* content;
  Transform* info;
  GameObject* priceRow;
};

// The left column and the Buy/Equip/Back controls both shops share.
ShopFrame BuildShopFrame(Engine& e, Warden::ShopPanel& shop, Transform* content, const char* title, float infoHeight,
                         Text** nameText, Text** priceText, std::function<void()> buy, std::function<void()> equip,
                         std::function<void()> back) {
  // Half the height is taken off so that the top edge is at -106 for any `infoHeight`, 10 under
  // the top bar: 400 gives a centre of -306, 300 gives -256. The column spans 30 to 470 from the
  // left edge, and the item rows have to stay clear of it.
  GameObject* info = Rect(e, "Info", content, {0, 1}, {250, -kTopBar - 10 - infoHeight / 2}, {440, infoHeight});
  UiKit::Fill(info, kPanel);
  LabelAt(e, info->transform(), title, 18, {0.5f, 1}, {0, -24}, {420, 26}, kAccent, TextAlignment::MiddleLeft);
  *nameText =
      LabelAt(e, info->transform(), "", 44, {0.5f, 1}, {0, -66}, {420, 54}, Color::White(), TextAlignment::MiddleLeft);
  GameObject* price = Rect(e, "Price", info->transform(), {0.5f, 1}, {0, -116}, {420, 40});
  UiKit::Fill(Rect(e, "CoinIcon", price->transform(), {0, 0.5f}, {16, 0}, {30, 30}), kCoin);
  *priceText =
      LabelAt(e, price->transform(), "0", 30, {0, 0.5f}, {150, 0}, {220, 40}, kCoin, TextAlignment::MiddleLeft);
  shop.shortfallText =
      LabelAt(e, info->transform(), "", 18, {0.5f, 1}, {0, -152}, {420, 26}, kRed, TextAlignment::MiddleLeft);
  GameObject* locked = Rect(e, "Locked", info->transform(), {1, 1}, {-70, -116}, {110, 34});
  UiKit::Fill(locked, kRed);
  Label(e, locked->transform(), "<b>LOCKED</b>", 18);
  // LOCKED and OWNED occupy the same rectangle, so the shop has to show one of them at a time.
  GameObject* owned = Rect(e, "Owned", info->transform(), {1, 1}, {-70, -116}, {110, 34});
  UiKit::Fill(owned, kGreen);
  Label(e, owned->transform(), "<b>OWNED</b>", 18);
  shop.lockedText = locked;
  shop.unlockedText = owned;
  // BUY and EQUIP share one rectangle as well. EQUIP is made later and lies on top, so it would
  // cover BUY if both were active.
  shop.unlockBtn = MakeButton(e, info->transform(), "BUY", {0.5f, 0}, {0, 50}, {400, 70}, kAccent, std::move(buy), 34);
  shop.equipBtn = MakeButton(e, info->transform(), "EQUIP", {0.5f, 0}, {0, 50}, {400, 70}, kGreen, std::move(equip), 34)
                      ->gameObject();
  MakeButton(e, content, "BACK", {0, 0}, {120, 60}, {180, 64}, kDark, std::move(back));
  return {content, info->transform(), price};
}

// A row of item buttons along the bottom, each with its name and a small lock marker.
std::vector<Ref<GameObject>> BuildItemList(Engine& e, Transform* content, const std::vector<std::string>& names,
                                           std::function<void(int)> choose) {
  std::vector<Ref<GameObject>> locks;
  // Rows go down by 58 from 150, so a third is centred at 34 and still fits; a fourth would be at
  // -24, under the bottom edge.
  constexpr int perRow = 5;
  constexpr float kPitch = 152;  // five to a row fit right of the info column at 1280 units
  for (size_t i = 0; i < names.size(); ++i) {
    const int row = static_cast<int>(i) / perRow;
    const int column = static_cast<int>(i) % perRow;
    // A short last row counts only its own items, so it too ends at the right edge. With seven
    // names, row 0 holds 5, centred from -712 to -104 off that edge, and row 1 holds min(5, 7 - 5)
    // = 2, at -256 and -104.
    const int inRow = std::min<int>(perRow, static_cast<int>(names.size()) - row * perRow);
    // Rows keep to the right edge, clear of the shop's info column whatever the screen's width.
    const Vector2 at{-30 - (inRow - column - 0.5f) * kPitch + 2, 150 - row * 58.0f};
    const int index = static_cast<int>(i);
    Button* b = MakeButton(
        e, content, names[i], {1, 0}, at, {kPitch - 4, 50}, kDark, [choose, index] { choose(index); }, 20);
    GameObject* lock = Rect(e, "Lock", b->transform(), {1, 1}, {-10, -10}, {16, 16});
    UiKit::Fill(lock, kRed);
    // One marker per name in the same order, so `locks[i]` belongs to `names[i]`; both shops count
    // on that.
    locks.push_back(lock);
  }
  return locks;
}

Warden::UI::Menu::WeaponChoose* BuildWeaponShop(Engine& e, Transform* root, const MenuStage& stage,
                                                const Warden::MenuCatalog& catalog, Warden::TopBarManager* topBar) {
  Transform* content = nullptr;
  auto* shop = Panel<Warden::UI::Menu::WeaponChoose>(e, root, "WeaponChoose", &content);
  Text* name = nullptr;
  Text* price = nullptr;
  // The column is 400 high here to make room for the four bars under the price; the soldiers' shop
  // has no bars and uses 300. `name` and `price` are null until this call fills them.
  ShopFrame frame = BuildShopFrame(
      e, *shop, content, "WEAPON SHOP", 400, &name, &price, [shop] { shop->OnUnlock(); }, [shop] { shop->OnEquip(); },
      [shop] { shop->OnBack(); });
  shop->nameText = name;
  shop->priceText = price;
  // The bars are 32 apart, from 10 down to -86 around the middle of the column. BUY's upper edge
  // is at -115 there, so a fifth bar at -118 would run into it.
  shop->damageBar = Bar(e, frame.info, "DAMAGE", 10);
  shop->rangeBar = Bar(e, frame.info, "RANGE", -22);
  shop->stabilityBar = Bar(e, frame.info, "STABILITY", -54);
  shop->clipSizeBar = Bar(e, frame.info, "CLIP SIZE", -86);
  std::vector<std::string> names;
  for (const auto& w : catalog.weapons) names.push_back(w.name);
  auto locks = BuildItemList(e, content, names, [shop](int i) { shop->OnGunSelection(i); });
  // One record per weapon in catalog order. The item buttons were named from the same list, so the
  // index OnGunSelection receives fits these records and their locks. The models added below have
  // to be in that order too.
  for (size_t i = 0; i < catalog.weapons.size(); ++i) {
    Warden::UI::Menu::WeaponDetails details;
    details.WeaponName = catalog.weapons[i].name;
    details.WeaponPrice = catalog.weapons[i].price;
    details.WeaponStat = catalog.weapons[i].stats;
    details.WeaponLockImg = locks[i];
    shop->WeaponStatsArr.push_back(details);
  }
  for (GameObject* model : stage.weapons) shop->weapons.push_back(model);
  shop->gunUnlockEffect = stage.gunUnlockEffect;
  shop->weaponSelHolder = stage.weaponSelHolder;
  shop->rotator = stage.weaponTurntable;
  shop->topBar = topBar;
  RectTransform* moved = content->gameObject()->rectTransform();
  shop->animator = Animate(*shop->gameObject(),
                           {{"WeaponSelAnimIn", Kind::SlideIn, moved, {-kOffscreen, 0}, 0.6f, 0.5f},
                            {"WeaponSelAnimOut", Kind::SlideOut, moved, {-kOffscreen, 0}, 1.1f, 0.5f},
                            {"CoinsOutAnim", Kind::Shake, frame.priceRow->rectTransform(), {0, 0}, 0.6f, 0.6f}},
                           "Hidden", true);
  return shop;
}

Warden::PlayerChoose* BuildPlayerShop(Engine& e, Transform* root, const MenuStage& stage,
                                      const Warden::MenuCatalog& catalog, Warden::TopBarManager* topBar) {
  Transform* content = nullptr;
  auto* shop = Panel<Warden::PlayerChoose>(e, root, "PlayerChoose", &content);
  Text* name = nullptr;
  Text* price = nullptr;
  ShopFrame frame = BuildShopFrame(
      e, *shop, content, "SOLDIERS", 300, &name, &price, [shop] { shop->OnUnlock(); }, [shop] { shop->OnEquip(); },
      [shop] { shop->OnBack(); });
  shop->nameText = name;
  shop->priceText = price;
  std::vector<std::string> names;
  // Names and prices are kept as parallel lists here, not as records as in the weapon shop. They
  // are filled in one loop so that their indexes agree with the item buttons and the lock markers.
  for (const auto& c : catalog.characters) {
    names.push_back(c.name);
    shop->playerNamesArr.push_back(c.name);
    shop->playerPricesArr.push_back(c.price);
  }
  auto locks = BuildItemList(e, content, names, [shop](int i) { shop->OnPlayerSelection(i); });
  shop->playersLockImgs = locks;
  for (GameObject* model : stage.players) shop->player.push_back(model);
  shop->playerUnlockEffect = stage.playerUnlockEffect;
  shop->playerSelHolder = stage.playerSelHolder;
  shop->rotator = stage.playerTurntable;
  shop->topBar = topBar;
  RectTransform* moved = content->gameObject()->rectTransform();
  shop->animator = Animate(*shop->gameObject(),
                           {{"PlayerSelcCompoIn", Kind::SlideIn, moved, {-kOffscreen, 0}, 0.6f, 0.5f},
                            {"PlayerSelcCompoOut", Kind::SlideOut, moved, {-kOffscreen, 0}, 1.1f, 0.5f},
                            {"outOfCoinsAnim", Kind::Shake, frame.priceRow->rectTransform(), {0, 0}, 0.6f, 0.6f}},
                           "Hidden", true);
  return shop;
}

// ---- profile, settings, daily reward

GameObject* Modal(Engine& e, Transform* content, const std::string& title, Vector2 size) {
  // The backdrop comes first so that the box is drawn over it. The box is returned, so callers can
  // slide it alone while the dimming stays in place. It is centred under the top bar, which stays
  // visible above the profile, settings and daily reward boxes.
  UiKit::Backdrop(e, content, {0, 0, 0, 0.55f});
  GameObject* box = Rect(e, "Box", content, {0.5f, 0.5f}, {0, kBelowBar}, size);
  UiKit::Fill(box, {0.08f, 0.1f, 0.12f, 0.98f}, true);
  LabelAt(e, box->transform(), "<b>" + title + "</b>", 36, {0.5f, 1}, {0, -40}, {size.x - 40, 50}, kAccent);
  return box;
}

InputField* Field(Engine& e, Transform* parent, const std::string& placeholder, Vector2 position, Vector2 size) {
  GameObject* g = Rect(e, "Field", parent, {0.5f, 0.5f}, position, size);
  UiKit::Fill(g, {0.16f, 0.19f, 0.22f, 1}, true);
  auto* field = g->AddComponent<InputField>();
  // The text area is 24 units narrower than the field, a margin of 12 on each side. The typed text
  // and the placeholder share it.
  GameObject* textArea = Rect(e, "TextArea", g->transform(), {0.5f, 0.5f}, {0, 0}, {size.x - 24, size.y});
  field->TextComponent = Label(e, textArea->transform(), "", 28, Color::White(), TextAlignment::MiddleLeft);
  field->Placeholder =
      Label(e, textArea->transform(), placeholder, 24, {0.55f, 0.58f, 0.6f, 1}, TextAlignment::MiddleLeft);
  return field;
}

// Its size also sets how many avatar buttons the profile shows, four, even when more pictures are
// passed. The colours themselves are used only where a picture is missing.
const std::array<Color, 4> kAvatarColors{
    {{0.85f, 0.45f, 0.2f, 1}, {0.25f, 0.55f, 0.8f, 1}, {0.35f, 0.65f, 0.35f, 1}, {0.7f, 0.3f, 0.6f, 1}}};

Warden::PlayerProfile* BuildProfile(Engine& e, Transform* root, const Warden::MenuCatalog& catalog,
                                    const std::vector<Sprite>& avatars, Warden::TopBarManager* topBar) {
  Transform* content = nullptr;
  auto* profile = Panel<Warden::PlayerProfile>(e, root, "PlayerProfile", &content);
  GameObject* box = Modal(e, content, "PROFILE", {680, 520});
  Transform* b = box->transform();
  LabelAt(e, b, "NICKNAME", 20, {0.5f, 1}, {-200, -100}, {200, 30}, kMuted, TextAlignment::MiddleLeft);
  // Field anchors to the centre of its parent. In a box 520 high, -140 + 260 = 120 above the
  // centre is the same place as 140 below the top, so the field does not move when the lines below
  // anchor it to the top edge.
  profile->nicknameIF = Field(e, b, "Enter a nickname", {0, -140 + 260}, {600, 60});
  profile->nicknameIF->gameObject()->rectTransform()->SetAnchor({0.5f, 1});
  // The position is counted from the anchor, so it has to be set after the anchor has changed.
  profile->nicknameIF->gameObject()->rectTransform()->SetAnchoredPosition({0, -140});
  LabelAt(e, b, "AGE", 20, {0.5f, 1}, {-200, -190}, {200, 30}, kMuted, TextAlignment::MiddleLeft);
  profile->ageIF = Field(e, b, "-", {0, 0}, {600, 50});
  profile->ageIF->gameObject()->rectTransform()->SetAnchor({0.5f, 1});
  profile->ageIF->gameObject()->rectTransform()->SetAnchoredPosition({0, -225});
  profile->ageIF->SetInteractable(false);
  LabelAt(e, b, "AVATAR", 20, {0.5f, 1}, {-200, -275}, {200, 30}, kMuted, TextAlignment::MiddleLeft);
  for (int i = 0; i < static_cast<int>(kAvatarColors.size()); ++i) {
    GameObject* a = Rect(e, "Avatar" + std::to_string(i), b, {0.5f, 1}, {(i - 1.5f) * 110, -340}, {90, 90});
    // The fill colour tints the sprite, so white shows a picture in its own colours, and a button
    // without a picture becomes a plain coloured square. Both tests against the list's size keep
    // the index in range when fewer than four pictures are passed.
    auto* image = UiKit::Fill(
        a, i < static_cast<int>(avatars.size()) ? Color::White() : kAvatarColors[static_cast<size_t>(i)], true);
    if (i < static_cast<int>(avatars.size())) image->SetSprite(avatars[static_cast<size_t>(i)]);
    a->AddComponent<Button>()->onClick.Subscribe(a, [profile, i] { profile->OnChnageAvatar(i); });
    GameObject* check = Rect(e, "Check", a->transform(), {0.5f, 0}, {0, -8}, {90, 8});
    UiKit::Fill(check, kAccent);
    check->SetActive(false);
    profile->avatarCheckArr.push_back(check);
  }
  MakeButton(
      e, b, "GO AHEAD", {0.5f, 0}, {110, 50}, {300, 66}, kAccent, [profile] { profile->OnGoAhead(); }, 30);
  // The fill is fully transparent, so only the caption is seen while the button keeps a rectangle
  // of 220 by 50 to press.
  Button* policy = MakeButton(
      e, b, "Privacy Policy", {0.5f, 0}, {-190, 50}, {220, 50}, {0, 0, 0, 0},
      [profile] { profile->ReadPrivacyPolicy(); }, 20);
  (void)policy;
  profile->privacyPolicySite = catalog.privacyPolicySite;
  profile->topBar = topBar;
  // A second animator, on the field itself, so the field can shake without touching the panel's
  // own animator, which slides the box out.
  profile->nicknameAnim = Animate(
      *profile->nicknameIF->gameObject(),
      {{"EmptyNicknameAmin", Kind::Shake, profile->nicknameIF->gameObject()->rectTransform(), {0, 0}, 0.5f, 0.5f}},
      "Idle", false);
  profile->panelAnimator =
      Animate(*profile->gameObject(),
              {{"ProfilePanelAnimOut", Kind::SlideOut, box->rectTransform(), {0, -900}, 0.8f, 0.45f}}, "Idle", false);
  return profile;
}

Warden::Settings* BuildSettings(Engine& e, Transform* root) {
  Transform* content = nullptr;
  auto* settings = Panel<Warden::Settings>(e, root, "Settings", &content);
  GameObject* box = Modal(e, content, "SETTINGS", {920, 536});
  Transform* b = box->transform();
  // The same `top` goes to the sheet and to the rows below it, so rows 6, 7 and 8 line up with the
  // sheet's own. Moving one without the other would break the column.
  constexpr float top = 64;
  settings->controls = SettingsSheet::Build(e, b, top);
  // The touch rows under the mouse ones: they only act on the touch controls.
  Slider* look = SettingsSheet::SliderRow(e, b, top, 0, 6, "Touch look", 10, 100);
  // The handler drops the value it is given, so the panel has to read it from the slider stored in
  // its field below.
  look->onValueChanged.Subscribe(look, [settings](float) { settings->OnTouchpadSensitivityChanged(); });
  Slider* aim = SettingsSheet::SliderRow(e, b, top, 0, 7, "Touch aiming", 5, 60);
  aim->onValueChanged.Subscribe(aim, [settings](float) { settings->OnTouchpadAimingSensitivityChanged(); });
  settings->touchpadSensitivitySlider = look;
  settings->touchpadAimingSensitivitySlider = aim;
  settings->checkImg = SettingsSheet::SwitchRow(e, b, top, 0, 8, "Touch auto shoot",
                                                [settings] { settings->OnAutoshootValueChanged(); });
  MakeButton(e, b, "CLOSE", {0.5f, 0}, {0, 40}, {260, 56}, kDark, [settings] { settings->OnBack(); });
  settings->animator =
      Animate(*settings->gameObject(),
              {{"SettingPanelAnimOut", Kind::SlideOut, box->rectTransform(), {0, -900}, 0.8f, 0.45f}}, "Idle", false);
  return settings;
}

Warden::DailyReward* BuildDailyReward(Engine& e, Transform* root, Warden::DailyRewards& rewards) {
  Transform* content = nullptr;
  auto* panel = Panel<Warden::DailyReward>(e, root, "DailyReward", &content);
  GameObject* box = Modal(e, content, "DAILY REWARD", {1000, 420});
  panel->dailyRewardManager = box;
  LabelAt(e, box->transform(), "Come back every day: miss one and the ladder starts again.", 20, {0.5f, 1}, {0, -85},
          {900, 30}, kMuted);
  // Seven days centred on the fourth: (i - 3) * 132 runs from -396 to 396, and cards 120 wide end
  // at 456, inside the box's half width of 500. The seventh gets a colour of its own.
  for (int i = 0; i < 7; ++i) {
    GameObject* day =
        Rect(e, "Day" + std::to_string(i + 1), box->transform(), {0.5f, 0.5f}, {(i - 3) * 132.0f, 10}, {120, 150});
    UiKit::Fill(day, i == 6 ? Color{0.4f, 0.3f, 0.1f, 1} : kCard);
    // The labels go to `rewards`, not to the panel, and are appended. `rewards` should come in
    // with an empty list, because a second Build on it would add seven more.
    rewards.dayLabels.push_back(Label(e, day->transform(), "", 22));
  }
  // Made without a handler: `rewards` receives the button and is the one to give it an action.
  rewards.claimButton = MakeButton(e, box->transform(), "CLAIM", {0.5f, 0}, {-120, 60}, {220, 66}, kAccent, {});
  // CLOSE calls OnClaim, and so does the back key. Whatever its name suggests, that is the way out
  // of this panel, and the CLAIM button is not wired to it here.
  MakeButton(e, box->transform(), "CLOSE", {0.5f, 0}, {140, 60}, {200, 66}, kDark, [panel] { panel->OnClaim(); });
  return panel;
}

Warden::QuitConfirmation* BuildQuitConfirmation(Engine& e, Transform* root) {
  Transform* content = nullptr;
  auto* quit = Panel<Warden::QuitConfirmation>(e, root, "QuitConfirmation", &content);
  GameObject* box = Modal(e, content, "LEAVE THE GAME?", {620, 300});
  quit->card = box;
  MakeButton(e, box->transform(), "QUIT", {0.5f, 0}, {-140, 60}, {220, 66}, kRed, [quit] { quit->OnQuit(); });
  MakeButton(e, box->transform(), "STAY", {0.5f, 0}, {140, 60}, {220, 66}, kAccent, [quit] { quit->OnStay(); });
  return quit;
}

// The screens the back key can leave.
struct Screens {
  // Null until Build fills them in. BindBackKey asks each one for its object without a test, so
  // all eight must be set before it runs.
  Warden::UI::Menu::Downloading* loading = nullptr;
  Warden::DailyReward* daily = nullptr;
  Warden::PlayerProfile* profile = nullptr;
  Warden::Settings* settings = nullptr;
  Warden::UI::Menu::WeaponChoose* weapons = nullptr;
  Warden::PlayerChoose* players = nullptr;
  Warden::MissionSelection* missions = nullptr;
  Warden::LocationChoose* maps = nullptr;
};

// Escape leaves the screen on top, in this order; below them all it asks before quitting.
void BindBackKey(GameObject& canvas, const Screens& screens, Warden::QuitConfirmation* quit) {
  auto* key = canvas.AddComponent<Warden::MenuBackKey>();
  key->quit = quit;
  // A step pairs a panel's object with the call that leaves it. The list order is the priority, so
  // a panel that can open over another has to be added before it.
  auto step = [key](Component* panel, std::function<void()> back) {
    key->steps.push_back({panel->gameObject(), std::move(back)});
  };
  step(screens.loading, {});  // nothing to go back to while a scene loads
  step(screens.daily, [p = screens.daily] { p->OnClaim(); });
  step(screens.profile, [p = screens.profile] { p->OnGoAhead(); });
  // The back key goes through OnBackKey, while the CLOSE button calls OnBack, so the two ways out
  // of the settings can differ.
  step(screens.settings, [p = screens.settings] { p->OnBackKey(); });
  step(screens.weapons, [p = screens.weapons] { p->OnBack(); });
  step(screens.players, [p = screens.players] { p->OnBack(); });
  step(screens.missions, [p = screens.missions] { p->OnBack(); });
  step(screens.maps, [p = screens.maps] { p->OnBack(); });
}

}  // namespace

GameObject* MenuPanels::Build(Engine& e, const MenuStage& stage, const Warden::MenuCatalog& catalog,
                              Warden::DailyRewards& rewards, const std::vector<Sprite>& avatars,
                              const std::vector<Sprite>& gunPictures, GameObject* menuHolder) {
  GameObject* g = e.CreateGameObject("Menu Canvas", true);
  auto* canvas = g->AddComponent<Canvas>();
  canvas->SetReferenceResolution({1280, 720});
  canvas->Expand = true;  // narrower screens shrink the menu rather than cut its sides off
  UiKit::KeepToSafeArea(*canvas);
  Transform* root = g->transform();
  // Built first because the menu, both shops, the profile and the landing screen are given it. The
  // avatar list is copied into it.
  Warden::TopBarManager* topBar = BuildTopBar(e, root, avatars);
  Screens screens;
  // The menu and the landing screen are not put in `screens`: no screen lies behind them to go
  // back to, so the back key comes to the quit question there.
  BuildMenu(e, root, menuHolder, topBar);
  screens.maps = BuildLocations(e, root, catalog);
  screens.missions = BuildMissions(e, root, catalog, gunPictures);
  screens.weapons = BuildWeaponShop(e, root, stage, catalog, topBar);
  screens.players = BuildPlayerShop(e, root, stage, catalog, topBar);
  BuildLanding(e, root, stage, topBar->gameObject());
  screens.settings = BuildSettings(e, root);
  screens.profile = BuildProfile(e, root, catalog, avatars, topBar);
  screens.daily = BuildDailyReward(e, root, rewards);
  screens.loading = BuildLoading(e, root);
  Warden::QuitConfirmation* quit = BuildQuitConfirmation(e, root);
  // The bar was built first and so lay under the other screens; this lifts it. The builders add
  // twelve children, so index 9 leaves two after it, the loading screen and the quit question,
  // which cover the bar. The rest are drawn under it. A panel built after the daily reward has to
  // be reckoned with in this count.
  topBar->transform()->SetSiblingIndex(static_cast<int>(root->Children().size()) - 3);
  BindBackKey(*g, screens, quit);
  g->AddComponent<Corvid::CanvasManager>();
  return g;
}

}  // namespace content
