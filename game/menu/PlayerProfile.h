#pragma once
// The profile panel over the main menu: nickname, avatar and the privacy-policy link. It is also
// the first run's nickname prompt.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "game/core/CanvasElement.h"
#include "game/mission/SaveLoad.h"

namespace Warden {

class TopBarManager;

class PlayerProfile : public Corvid::CanvasElement {
 public:
  /// Longest nickname, in characters; the text is stored and shown as it is.
  static constexpr int NicknameLimit = SaveLoad::NicknameLimit;
  /// Path of the privacy-policy page on the maker's site.
  static constexpr const char* PrivacyPolicyPath = "/Privacy-Policy.html";

  engine::Ref<engine::InputField> nicknameIF;
  engine::Ref<engine::InputField> ageIF;
  /// One check mark per avatar, in avatar index order.
  std::vector<engine::Ref<engine::GameObject>> avatarCheckArr;
  /// The nickname field's animation ("EmptyNicknameAmin").
  engine::Ref<engine::Animator> nicknameAnim;
  /// The panel's animation ("ProfilePanelAnimOut").
  engine::Ref<engine::Animator> panelAnimator;
  /// The scene's top bar, refreshed once a nickname is stored.
  engine::Ref<TopBarManager> topBar;
  /// The maker's web site ("https://…", no trailing slash), a deployment setting.
  std::string privacyPolicySite;

  /// Shows on RequestMenuProfile.
  void Subscribe() override;
  /// Fills the fields from the stored nickname, avatar and age.
  void OnStartShowing() override;

  /// An avatar button: marks avatar `index` and stores it.
  void OnChnageAvatar(int index);
  /// The confirm control: an empty nickname shakes the field; any other text is stored 0.7 s later.
  void OnGoAhead();
  /// Opens the privacy-policy page in the browser.
  void ReadPrivacyPolicy();
};

}  // namespace Warden
