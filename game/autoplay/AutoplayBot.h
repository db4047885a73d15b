#pragma once
// A bot that plays one mission through the desktop input scheme: it reads the world (opponents,
// pickups, the navigation mesh, its own soldier) to decide, and acts only through the engine's
// input feed. It ends the run with the mission's one-line summary on standard output.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/autoplay/BotAim.h"
#include "game/autoplay/BotCover.h"
#include "game/autoplay/BotInput.h"
#include "game/autoplay/BotLead.h"
#include "game/autoplay/BotNavigator.h"
#include "game/autoplay/HumanHand.h"
#include "game/autoplay/HumanSight.h"
#include "game/autoplay/MissionSummary.h"
#include "game/core/Subscriptions.h"

namespace Warden {

class DesktopInput;
class EnemyBullet;
class PlayerBehaviour;

/// How much the bot knows and how well it aims.
enum class BotSkill {
  /// Knows where every opponent is and turns straight onto it.
  Expert,
  /// A person's limits: only what the screen and the radar show, a reaction time, a hand on a
  /// mouse that overshoots and is a degree or two off, and a memory that fades.
  Human,
};

class AutoplayBot : public engine::Behaviour {
 public:
  /// Beyond this distance the bot walks closer before it stands and shoots, metres.
  static constexpr float EngageDistance = 20;
  /// Farthest shot the bot takes, metres.
  static constexpr float FireDistance = 45;
  /// A zombie closer than this is backed away from while shooting, metres.
  static constexpr float ZombieKeepAway = 5;
  /// Seconds between two reversals of the sideways step while trading fire with a soldier.
  static constexpr double DodgeSeconds = 1.3;
  /// Below this health the bot fetches a med kit when one lies in the level.
  static constexpr float MedKitHealth = 60;
  /// Height above an opponent's feet the bot aims at when it has no head hit box, metres.
  static constexpr float ChestHeight = 1.3f;
  /// Seconds the mission may take before the bot gives up, for level 1..5.
  static float TimeLimitOf(int level);

  /// Map name and level (1..5) printed in the summary.
  std::string Map;
  int Level = 1;
  /// Game seconds the mission may take before the bot gives up with "lost".
  float TimeLimit = 180;
  /// The bot's limits; set before its first frame.
  BotSkill Skill = BotSkill::Expert;
  /// Seed of a human bot's reaction times and aim errors.
  std::uint32_t Seed = 0;
  /// Beyond this distance a human bot sees an opponent on the rim of the radar only, metres.
  static constexpr float RadarRange = 50;
  /// A soldier whose bullet hit the bot this recently counts as shooting at it, seconds.
  static constexpr double HitMemorySeconds = 1.5;

  /// Whether the summary has been printed.
  bool IsFinished() const { return _summary.has_value(); }
  /// The printed summary, once the run has ended.
  const std::optional<MissionSummary>& Summary() const { return _summary; }
  /// 0 completed, 1 lost (also while the mission is still running).
  int ExitStatus() const { return _summary ? _summary->ExitStatus() : 1; }
  /// Ends the run as lost unless it already ended (the driver stopped first).
  void GiveUp();

  /// Subscribes to the payout events.
  void Awake() override;
  /// Watches the mission's state, decides and feeds this frame's input.
  void Update() override;
  /// Unsubscribes.
  void OnDestroy() override;

 private:
  struct Target {
    engine::Transform* transform = nullptr;
    engine::Vector3 feet{0};      ///< where the bot believes it stands (world)
    engine::Vector3 aimPoint{0};  ///< where the bot shoots at it (world)
    bool zombie = false;
    bool visible = false;
    float distance = 0;
  };

  void OnPaidOut();
  void OnPlayerBulletHit(EnemyBullet* bullet);
  bool IsHuman() const { return Skill == BotSkill::Human; }
  /// What a human bot knows of `opponent`: seen, remembered or on the radar; fills `c`.
  void Perceive(const PlayerBehaviour& player, Target& c, double now);
  /// Whether `point` lies within the camera's picture.
  static bool OnScreen(const engine::Transform& camera, const engine::Vector3& point);
  bool MissionStarted();
  /// Answers the out-of-ammunition offer and waits out its video; true while either holds the screen.
  bool AnswerOffer();
  /// One step a frame, as a hand does: onto `button`, press, let go.
  void ClickOn(engine::GameObject& button);
  /// Notes when the mission ended and the health left then; the first call counts.
  void MarkEnd();
  void Finish(bool completed);
  void Play(PlayerBehaviour& player);
  /// Which way to walk this frame (ground direction, or zero to stand); sets `run`.
  engine::Vector3 ChooseMove(const PlayerBehaviour& player, const std::optional<Target>& target, bool needAmmo,
                             double now, bool& run);
  /// The place to hide at while under fire, held CoverHoldSeconds after the last threat; none to fight on.
  std::optional<engine::Vector3> TakeCover(const PlayerBehaviour& player, const std::vector<engine::Vector3>& shooters,
                                           double now);
  /// Eye points of the soldiers shooting at the bot that have its body in sight.
  std::vector<engine::Vector3> ShooterEyes(const PlayerBehaviour& player) const;
  std::optional<Target> ChooseTarget(const PlayerBehaviour& player);
  bool CanSee(const PlayerBehaviour& player, const engine::Vector3& point, const engine::Transform& target) const;
  bool CrosshairOnOpponent(const PlayerBehaviour& player) const;
  static bool GunInHands(const PlayerBehaviour& player);
  /// Sideways, across the line to `opponent`, reversing every DodgeSeconds.
  engine::Vector3 Dodge(const engine::Vector3& at, const engine::Vector3& opponent, double now);
  /// Changes to the best carried weapon with rounds, or reloads an empty magazine (a half-empty
  /// one when `quiet`, nobody in sight); true when no weapon has any left.
  bool NeedsAmmunition(const PlayerBehaviour& player, bool quiet);
  /// The reachable slot of the quickest-firing weapon with rounds, or -1.
  int BestSlot(const PlayerBehaviour& player) const;
  /// Whether a camera looking along `forward` is on the lead point along `wanted`.
  static bool OnLead(const engine::Vector3& forward, const engine::Vector3& wanted);
  /// The nearest med kit with no living soldier beside it.
  std::optional<engine::Vector3> SafeMedKit(const engine::Vector3& from) const;
  /// Where the nearest active pickup of this kind that `wanted` accepts lies.
  template <class Pickup, class Wanted>
  std::optional<engine::Vector3> Nearest(const engine::Vector3& from, Wanted wanted) const;
  /// Ammunition packs first, else a loaded gun lying on the ground while a slot is free.
  std::optional<engine::Vector3> NearestAmmunition(const PlayerBehaviour& player) const;
  void LookAt(const engine::Vector3& direction);
  void Walk(const PlayerBehaviour& player, const engine::Vector3& direction, bool run);
  engine::Vector3 Unstick(const PlayerBehaviour& player, const engine::Vector3& direction);
  double MissionTime() const;

  std::unique_ptr<BotInput> _input;
  std::unique_ptr<BotNavigator> _navigator;
  BotLead _lead;
  std::unique_ptr<BotCover> _cover;
  std::unique_ptr<HumanHand> _hand;
  std::unique_ptr<HumanSight> _sight;
  engine::Ref<engine::Transform> _aimedAt;                                // whom the hand last aimed at
  std::vector<engine::Transform*> _seenNow;                               // opponents a human bot sees this frame
  std::vector<std::pair<engine::Ref<engine::Transform>, double>> _hitBy;  // shooters and when they hit
  std::optional<engine::Vector3> _coverPoint;
  double _coverUntil = -1;
  double _coverSearchAt = -1;
  engine::Ref<engine::GameObject> _mission;  // the scene's mission controller, once seen
  engine::Ref<DesktopInput> _scheme;         // whose key bindings the bot presses
  engine::Ref<engine::GameObject> _clicking;  // the panel button being clicked
  int _clickStep = 0;
  double _startedAt = 0;
  double _startedUnscaled = 0;
  double _endedAt = -1;  // when the mission was won or lost
  double _endedUnscaled = 0;
  float _healthAtEnd = 0;
  double _lastReload = -1e9;
  double _stuckCheckAt = 0;
  double _sidestepUntil = -1;
  float _sidestep = 1;
  float _dodge = 1;
  double _dodgeFlipAt = 0;
  engine::Vector3 _stuckCheckFrom{0};
  int _coinsBefore = 0;
  bool _paidOut = false;
  int _kills = 0, _headshots = 0;
  std::optional<MissionSummary> _summary;
  /// What this behaviour added to the game's events; goes with it.
  Corvid::Subscriptions subscriptions;
};

}  // namespace Warden
