#pragma once
// The mission panel: the chosen map's missions, open up to its frontier, typed title and
// briefings, Play into the loading screen, and the notice of a weapon the coins now buy.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/CanvasElement.h"

namespace Warden {

/// One theme's missions as the panel shows them.
struct missionsDetail {
  /// Typed into the title.
  std::string themeName;
  /// Shows this theme's mission buttons.
  engine::Ref<engine::GameObject> themeHolder;
  /// Mission buttons, mission index order (five).
  std::vector<engine::Ref<engine::Button>> missionBtnsArr;
  /// One briefing per mission, same order.
  std::vector<std::string> missionTargetArr;
};

class MissionSelection : public Corvid::CanvasElement {
 public:
  /// Coins added to a notice price once its weapon was announced.
  static constexpr int NoticePriceRaise = 20000;

  /// One record per theme, theme order.
  std::vector<missionsDetail> missionsDetailArr;
  /// Shown once a mission is selected.
  engine::Ref<engine::GameObject> playBtn;
  engine::Ref<engine::Text> themeNameText;
  engine::Ref<engine::Text> missionDetailText;
  /// Button backgrounds for open and locked missions.
  engine::Sprite unlockBtnBG;
  engine::Sprite lockBtnBG;
  /// The new-gun notice and its two pictures.
  engine::Ref<engine::GameObject> gunUnlockNotifyPanel;
  engine::Ref<engine::Image> GunImgHolder;
  engine::Ref<engine::Image> GunImgShinerHolder;
  /// One picture and one notice price per weapon index.
  std::vector<engine::Sprite> GunsImgsArr;
  std::vector<int> GunsPricesArr;

  int themeNo = 0;
  int activeMissions = 0;
  int userLevelNo = 0;
  int missionCount = 0;

  /// Shows on RequestMisions.
  void Subscribe() override;
  void OnStartShowing() override;
  /// Pulses the frontier mission's button white → grey → white every 2 s.
  void Update() override;

  /// A mission button: selects `levelNo` and types its briefing.
  void SelectLevel(int levelNo);
  /// Stores "CurLevel" and loads the theme's map.
  void OnPlay();
  /// Back to the map panel at once.
  void OnBack();
  /// The notice's button: opens the weapon shop on the announced weapon.
  void UnlockNewGun();

 private:
  void SetUpMissions();
  void SelectLevelMenu(int levelNo);
  void CheckNewGun();
  missionsDetail* Theme();
  /// Sets `text` to a space, waits `delay`, then appends `typed` one character per `pause`.
  engine::Routine TypeText(engine::Ref<engine::Text> text, std::string typed, float delay, float pause);

  engine::RoutineHandle _briefing;
  int _announcedGun = -1;
};

}  // namespace Warden
