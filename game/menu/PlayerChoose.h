#pragma once
// The character panel: the weapon shop's twin for the playable soldiers, standing still on the
// turntable facing yaw 200, without stat bars.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/menu/ShopPanel.h"

namespace Warden {

class PlayerChoose : public ShopPanel {
 public:
  /// Names and prices (coins) by character index.
  std::vector<std::string> playerNamesArr;
  std::vector<int> playerPricesArr;
  /// The models by character index.
  std::vector<engine::Ref<engine::GameObject>> player;
  /// One lock marker per character, shown while it is not bought.
  std::vector<engine::Ref<engine::GameObject>> playersLockImgs;
  /// The character shown.
  int playerIndex = 0;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> priceText;
  /// Plays on a purchase.
  engine::Ref<engine::ParticleSystem> playerUnlockEffect;
  /// The 3D stage, active while the panel is shown.
  engine::Ref<engine::GameObject> playerSelHolder;

  /// Shows on RequestMenuPlayers.
  void Subscribe() override;
  /// Starts on the chosen character.
  void OnStartShowing() override;

  /// A character button: shows character `index` 0.4 s later.
  void OnPlayerSelection(int index);
  /// Buy.
  void OnUnlock();
  /// Equip: stores the player index, back to the main menu after 1 s.
  void OnEquip();
  /// Back to the main menu after 1 s, storing nothing.
  void OnBack();

 protected:
  int ItemCount() const override;
  std::string StatusKey(int n) const override;
  engine::Ref<engine::GameObject> LockMarker(int n) const override;

 private:
  void UpdateDisplay();
  void HoldStill();
};

}  // namespace Warden
