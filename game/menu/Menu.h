#pragma once
// The main menu: plays the menu music, checks for a nickname 3 s after each showing, routes to
// the map choice, weapon shop, characters, settings and profile.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/CanvasElement.h"
#include "game/core/Event.h"

namespace Warden {

class TopBarManager;

class Menu : public Corvid::CanvasElement {
 public:
  /// The main menu's animation ("MenuCompoIn", "MenuCompoOut").
  engine::Ref<engine::Animator> animator;
  /// The main menu's scene content; active while the main menu is the current screen.
  engine::Ref<engine::GameObject> menuHolder;
  /// The scene's top bar, refreshed by the Profile button.
  engine::Ref<TopBarManager> topBar;

  /// Shows on RequestMenu.
  void Subscribe() override;
  void OnStartShowing() override;

  /// Play: the map choice after 1 s (equipping "TT33" first when nothing was equipped yet).
  void OnPlay();
  /// Settings: opens the settings panel over the main menu.
  void OnSettings();
  /// Guns: the weapon shop after 1 s.
  void OnGuns();
  /// Players: the character choice after 1 s.
  void OnPlayers();
  /// Profile: opens the profile panel over the main menu.
  void OnProfile();

 private:
  /// Plays the out animation and the shop music, then after 1 s raises `next` and leaves.
  void LeaveForShop(Corvid::Event<>& next);
  /// Raises `next`, hides the main menu and its scene content.
  void Leave(Corvid::Event<>& next);
};

}  // namespace Warden
