#include "game/autoplay/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/ads/AdsController.h"
#include "game/core/Events.h"
#include "game/core/Handler.h"
#include "game/input/DesktopInput.h"
#include "game/mission/AmmoRefill.h"
#include "game/mission/GameManager.h"
#include "game/opponents/AmmoPack.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/EnemyBehaviourDebugFriend.h"
#include "game/opponents/EnemyDamagableHead.h"
#include "game/opponents/MedKit.h"
#include "game/opponents/WeaponPickUp.h"
#include "game/opponents/ZombieBehaviour.h"
#include "game/opponents/ZombieDamagableHead.h"
#include "game/player/EnemyBullet.h"
#include "game/player/MainCamera.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerWeapon.h"

namespace Warden {
namespace {

using Corvid::Events;
using engine::Vector3;

Vector3 Flat(const Vector3& v) { return {v.x, 0, v.z}; }

float FlatDistance(const Vector3& a, const Vector3& b) { return glm::length(Flat(a - b)); }

// The head's hit box when the opponent has one (twice the damage, and a headshot), else the chest.
template <class Head>
Vector3 AimPointOf(const engine::Transform& opponent) {
  if (const Head* head = opponent.gameObject()->GetComponentInChildren<Head>()) return head->transform()->Position();
  return opponent.Position() + Vector3(0, AutoplayBot::ChestHeight, 0);
}

bool IsShooting(const engine::Transform& soldier) {
  const auto* enemy = soldier.gameObject()->GetComponent<EnemyBehaviour>();
  return enemy && EnemyBehaviourDebugFriend(*enemy).IsAttacking();
}

bool IsUnder(const engine::Transform* t, const engine::Transform& root) {
  for (; t; t = t->Parent())
    if (t == &root) return true;
  return false;
}

// After the win or the loss the payout follows within a few seconds; past this, stop waiting.
constexpr double PayoutWait = 15;
// An unseen opponent counts as this much farther away when choosing whom to go for, metres.
constexpr float UnseenPenalty = 20;
// A soldier that is shooting at the bot counts as this much nearer: it is the one that hurts.
constexpr float ShooterBonus = 15;
// Seconds between two reload or weapon-change presses, so one press is not repeated mid-animation.
constexpr double PressInterval = 1;
// Moving less than this in StuckWindow seconds while walking means the bot is stuck, metres.
constexpr float StuckDistance = 0.5f;
constexpr double StuckWindow = 1.5;
constexpr double SidestepSeconds = 0.8;
// Half the width of a soldier's body, metres: how far off the lead point a shot may still go.
constexpr float LeadTolerance = 0.25f;
// A med kit with a living soldier this close is left lying, metres.
constexpr float MedKitGuardDistance = 15;
// A target moving faster than this is led rather than waited for, metres per second.
constexpr float LeadSpeed = 1;
// Nearer than this an opponent is shot at the chest, as soon as the view is on it, metres.
constexpr float CloseRange = 6;
// An unseen opponent nearer than this is watched rather than the way ahead, metres.
constexpr float WatchDistance = 20;
// Soldiers start shooting inside 35 m: nearer than this the bot walks, ready to take cover.
constexpr float OuterFightDistance = 45;
// Below this health a single soldier's fire sends the bot behind cover.
constexpr float CoverHealth = 50;
// How long the bot stays behind cover after the last shot it ducked, and how often it looks
// for a better place while under fire, seconds.
constexpr double CoverHoldSeconds = 3;
constexpr double CoverSearchSeconds = 0.5;

}  // namespace

float AutoplayBot::TimeLimitOf(int level) { return 150 + 30.0f * (level - 1); }

void AutoplayBot::Awake() {
  _input = std::make_unique<BotInput>(GetEngine().GetService<engine::Input>().Feed());
  subscriptions.Add(Events::GameCompleted, this, &AutoplayBot::OnPaidOut);
  subscriptions.Add(Events::GameFinished, this, &AutoplayBot::OnPaidOut);
  subscriptions.Add(Events::PlayerBulletHit, this, &AutoplayBot::OnPlayerBulletHit);
}

void AutoplayBot::OnDestroy() { subscriptions.Clear(); }

// The damage-direction marker tells a person who hit him, even from behind.
void AutoplayBot::OnPlayerBulletHit(EnemyBullet* bullet) {
  if (!bullet || !bullet->MasterOfBullet) return;
  std::erase_if(_hitBy, [&](const auto& h) { return !h.first || h.first == bullet->MasterOfBullet; });
  _hitBy.emplace_back(bullet->MasterOfBullet, MissionTime());
}

// Both events are raised just before the payout resets the counters: take them now.
void AutoplayBot::OnPaidOut() {
  _kills = GameManager::enemyKillCount;
  _headshots = GameManager::headShotCount;
  _paidOut = true;
}

double AutoplayBot::MissionTime() const { return GetTime().Elapsed() - _startedAt; }

bool AutoplayBot::MissionStarted() {
  if (_mission) return true;
  auto* manager = GetEngine().FindObjectOfType<GameManager>();
  if (!manager || !PlayerBehaviour::GetInstance()) return false;
  _mission = manager->gameObject();
  _startedAt = GetTime().Elapsed();
  _startedUnscaled = GetTime().UnscaledElapsed();
  _stuckCheckAt = 0;
  _coinsBefore = engine::PreferenceStore::Current().GetInt("totalCoins");
  engine::Scene* scene = manager->gameObject()->GetScene();
  _navigator = std::make_unique<BotNavigator>(&scene->GetService<engine::NavMesh>());
  _cover = std::make_unique<BotCover>(scene->GetService<engine::PhysicsWorld>(), &scene->GetService<engine::NavMesh>(),
                                      engine::LayerMask::GetMask({"Default"}));
  auto* scheme = GetEngine().FindObjectOfType<DesktopInput>();
  if (!scheme) engine::Log::Warning("Autoplay", "the mission has no desktop input; the bot's keys reach nothing");
  _scheme = scheme;
  if (IsHuman()) {
    _hand = std::make_unique<HumanHand>(Seed);
    _sight = std::make_unique<HumanSight>(Seed + 1);
  }
  return true;
}

void AutoplayBot::Update() {
  if (IsFinished() || !MissionStarted()) return;
  const bool won = GameManager::IsGameCompleted();
  if (_paidOut) return Finish(won);
  PlayerBehaviour* player = PlayerBehaviour::GetInstance();
  const bool lost = GameManager::IsGameFinished() || !player || !player->IsAlive;
  if (won || lost) {
    MarkEnd();
    _input->ReleaseAll();
    // The last dry shot can raise the offer after the end, and it stops the clock the payout waits on.
    AnswerOffer();
    if (GetTime().UnscaledElapsed() - _endedUnscaled > PayoutWait) Finish(won);
    return;
  }
  // A frozen clock (the out-of-ammunition offer stops time) ends the run on the real one.
  if (MissionTime() > TimeLimit || GetTime().UnscaledElapsed() - _startedUnscaled > TimeLimit + PayoutWait)
    return GiveUp();
  if (AnswerOffer()) return;
  Play(*player);
}

bool AutoplayBot::AnswerOffer() {
  const engine::AdNetwork* ads = GetEngine().FindService<engine::AdNetwork>();
  const bool videoPlaying = ads && ads->Playback();
  AmmoRefill* offer = videoPlaying ? nullptr : GetEngine().FindObjectOfType<AmmoRefill>();
  if (!videoPlaying && !offer) {
    _clicking = nullptr;
    return false;
  }
  _input->ReleaseAll();
  if (!offer) return true;
  // The refill is the quick way back into the fight; without a video the offer only says no.
  auto* manager = GetEngine().FindObjectOfType<GameManager>();
  engine::GameObject* refill = manager ? manager->AmmoRefillGPAdBtn.Get() : nullptr;
  engine::Transform* close = offer->transform()->Find("Card/X");
  if (refill && refill->ActiveInHierarchy() && AdsController::IsRewardedAdLoaded())
    ClickOn(*refill);
  else if (close)
    ClickOn(*close->gameObject());
  return true;
}

void AutoplayBot::ClickOn(engine::GameObject& button) {
  if (_clicking.Get() != &button) {
    _clicking = &button;
    _clickStep = 0;
  }
  switch (_clickStep++) {
    case 0: {
      engine::Canvas* canvas = button.GetComponentInParent<engine::Canvas>()->RootCanvas();
      const engine::Rect r = button.rectTransform()->CanvasRect();
      _input->PointAt(canvas->CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2}));
      break;
    }
    case 1:
      _input->Fire(true);
      break;
    default:
      // Let go; a panel that stays up is clicked again from the start.
      _input->Fire(false);
      _clickStep = 0;
      break;
  }
}

void AutoplayBot::GiveUp() {
  if (IsFinished()) return;
  MarkEnd();
  Finish(false);
}

void AutoplayBot::MarkEnd() {
  if (_endedAt >= 0) return;
  _endedAt = MissionTime();
  _endedUnscaled = GetTime().UnscaledElapsed();
  const PlayerBehaviour* player = PlayerBehaviour::GetInstance();
  _healthAtEnd = player ? player->hp : 0;
}

void AutoplayBot::Finish(bool completed) {
  _input->ReleaseAll();
  MissionSummary summary;
  summary.Map = Map;
  summary.Level = Level;
  summary.Completed = completed;
  summary.Seconds = _endedAt >= 0 ? _endedAt : MissionTime();
  summary.Kills = _paidOut ? _kills : GameManager::enemyKillCount;
  summary.Headshots = _paidOut ? _headshots : GameManager::headShotCount;
  summary.Coins = engine::PreferenceStore::Current().GetInt("totalCoins") - _coinsBefore;
  summary.SecondsLeft = std::max(0.0, TimeLimit - summary.Seconds);
  summary.Health = _healthAtEnd;
  // The summary stays the last line: scripts read it there.
  std::printf("%s\n%s\n", summary.MarginLine().c_str(), summary.Line().c_str());
  std::fflush(stdout);
  _summary = summary;
  GetEngine().Quit();
}

void AutoplayBot::Play(PlayerBehaviour& player) {
  const engine::Camera* camera = MainCamera::Find(GetEngine());
  if (!camera) return;
  const double now = MissionTime();
  const std::optional<Target> target = ChooseTarget(player);
  const bool needAmmo = NeedsAmmunition(player, !target || !target->visible);
  bool fire = false;
  // A soldier near but out of sight is about to come round a corner: the gun stays on it.
  const bool watch = target && (target->visible || target->distance < WatchDistance);
  if (watch) {
    const Vector3 eye = camera->transform()->Position();
    const Vector3 wanted =
        (target->visible ? _lead.Aim(*target->transform, target->aimPoint, eye, now) : target->aimPoint) - eye;
    if (_hand && _aimedAt != target->transform) _hand->NewTarget(now);
    _aimedAt = target->transform;
    LookAt(wanted);
    // A running target is shot at where it will be, so the crosshair is ahead of it.
    const bool leading = (glm::length(Flat(_lead.Velocity())) > LeadSpeed || target->distance < CloseRange) &&
                         OnLead(camera->transform()->Forward(), wanted);
    // A person presses when the view is where he means to aim, which is a degree or two off.
    const bool onAim =
        _hand ? _hand->Settled(camera->transform()->Forward(), wanted) : CrosshairOnOpponent(player) || leading;
    fire = target->visible && !needAmmo && target->distance <= FireDistance && GunInHands(player) && onAim;
  }
  bool run = false;
  const Vector3 move = ChooseMove(player, target, needAmmo, now, run);
  if (!watch && glm::length(move) > 0) LookAt(move);
  Walk(player, Unstick(player, move), run && !fire);
  _input->Fire(fire);
}

Vector3 AutoplayBot::ChooseMove(const PlayerBehaviour& player, const std::optional<Target>& target, bool needAmmo,
                                double now, bool& run) {
  const Vector3 at = player.transform()->Position();
  if (target && target->zombie && target->distance < ZombieKeepAway)
    return glm::normalize(Flat(at - target->feet) + Vector3(0.001f, 0, 0));
  const std::vector<Vector3> shooters = ShooterEyes(player);
  // One at arm's length is shot, not run from: turning away only gives it the back.
  const bool pointBlank = target && target->visible && target->distance < CloseRange;
  if (const std::optional<Vector3> cover = pointBlank ? std::nullopt : TakeCover(player, shooters, now))
    return _navigator->Steer(at, *cover, now, 0.3f);
  // Out of rounds, or hurt with nobody shooting: fetch what is missing.
  std::optional<Vector3> supply;
  if (needAmmo) supply = NearestAmmunition(player);
  if (!supply && player.hp < MedKitHealth && shooters.empty()) supply = SafeMedKit(at);
  if (supply) {
    run = true;
    return _navigator->Steer(at, *supply, now, 0.2f);
  }
  if (!target) return Vector3(0);
  const Vector3 feet = target->feet;
  if (!target->visible) {
    run = target->distance > EngageDistance;
    return _navigator->Steer(at, feet, now);
  }
  if (target->zombie) return target->distance > EngageDistance ? _navigator->Steer(at, feet, now) : Vector3(0);
  if (target->distance > EngageDistance) return glm::normalize(_navigator->Steer(at, feet, now) + Dodge(at, feet, now));
  return Dodge(at, feet, now);
}

// Under the fire of several soldiers, or of one when hurt, the bot steps behind the nearest block
// and holds there a while: the soldiers lose sight, search, and come round the corner one by one.
std::optional<Vector3> AutoplayBot::TakeCover(const PlayerBehaviour& player, const std::vector<Vector3>& shooters,
                                              double now) {
  if (!_cover) return std::nullopt;
  const Vector3 at = player.transform()->Position();
  if (shooters.size() >= 2 || (!shooters.empty() && player.hp < CoverHealth)) {
    const bool stillHidden = _coverPoint && std::all_of(shooters.begin(), shooters.end(), [&](const Vector3& eye) {
      return _cover->Hidden(eye, *_coverPoint);
    });
    if (!stillHidden || now >= _coverSearchAt) {
      _coverPoint = _cover->Find(at, shooters);
      _coverSearchAt = now + CoverSearchSeconds;
    }
    if (_coverPoint) _coverUntil = now + CoverHoldSeconds;
  }
  if (!_coverPoint || now >= _coverUntil) {
    _coverPoint.reset();
    return std::nullopt;
  }
  return _coverPoint;
}

// The eyes of the soldiers that are shooting at the bot and see its body; round a corner that is
// more than the camera behind it sees.
std::vector<Vector3> AutoplayBot::ShooterEyes(const PlayerBehaviour& player) const {
  std::vector<Vector3> eyes;
  if (!_cover) return eyes;
  const double now = MissionTime();
  for (EnemyBehaviour* enemy : GetEngine().FindObjectsOfType<EnemyBehaviour>()) {
    if (!enemy->IsAlive() || !IsShooting(*enemy->transform())) continue;
    // A person knows of the shooters he sees, by their flashes, and of those that just hit him.
    if (IsHuman()) {
      const bool seen = std::find(_seenNow.begin(), _seenNow.end(), enemy->transform()) != _seenNow.end();
      const bool hit = std::any_of(_hitBy.begin(), _hitBy.end(), [&](const auto& h) {
        return h.first == enemy->transform() && now - h.second < HitMemorySeconds;
      });
      if (!seen && !hit) continue;
    }
    const Vector3 head = AimPointOf<EnemyDamagableHead>(*enemy->transform());
    if (!_cover->Hidden(head, player.transform()->Position())) eyes.push_back(head);
  }
  return eyes;
}

std::optional<AutoplayBot::Target> AutoplayBot::ChooseTarget(const PlayerBehaviour& player) {
  const Vector3 at = player.transform()->Position();
  const double now = MissionTime();
  _seenNow.clear();
  std::optional<Target> best;
  float bestScore = std::numeric_limits<float>::max();
  auto consider = [&](engine::Transform* t, bool zombie) {
    const float distance = FlatDistance(at, t->Position());
    // Close by, the head moves across the view faster than the hand follows: the chest is wider.
    const Vector3 aim = distance < CloseRange ? t->Position() + Vector3(0, ChestHeight, 0)
                        : zombie              ? AimPointOf<ZombieDamagableHead>(*t)
                                              : AimPointOf<EnemyDamagableHead>(*t);
    Target c{t, t->Position(), aim, zombie, CanSee(player, aim, *t), distance};
    if (IsHuman()) Perceive(player, c, now);
    const bool shooting = !zombie && c.visible && IsShooting(*t);
    const float score = c.distance + (c.visible ? 0 : UnseenPenalty) - (shooting ? ShooterBonus : 0);
    if (score < bestScore) {
      bestScore = score;
      best = c;
    }
  };
  for (EnemyBehaviour* enemy : GetEngine().FindObjectsOfType<EnemyBehaviour>())
    if (enemy->IsAlive()) consider(enemy->transform(), false);
  for (ZombieBehaviour* zombie : GetEngine().FindObjectsOfType<ZombieBehaviour>())
    if (zombie->IsAlive()) consider(zombie->transform(), true);
  return best;
}

// Seen on the screen (after the reaction time), else where it was last seen, else where the radar
// draws it: at its bearing, and on the rim when it is beyond the radar's range.
void AutoplayBot::Perceive(const PlayerBehaviour& player, Target& c, double now) {
  const engine::Camera* camera = MainCamera::Find(GetEngine());
  const bool onScreen = c.visible && camera && OnScreen(*camera->transform(), c.aimPoint);
  const HumanSight::Known known = _sight->Look(*c.transform, onScreen, c.feet, now);
  if (onScreen) _seenNow.push_back(c.transform);
  c.visible = known.seen;
  if (c.visible) return;
  const Vector3 at = player.transform()->Position();
  if (known.lastSeen) {
    c.feet = *known.lastSeen;
  } else {
    const Vector3 offset = c.feet - at;
    const float d = glm::length(offset);
    if (d > RadarRange) c.feet = at + offset * (RadarRange / d);
  }
  c.aimPoint = c.feet + Vector3(0, ChestHeight, 0);
  c.distance = FlatDistance(at, c.feet);
}

// The picture of the main camera: 60° high, 16:9 wide.
bool AutoplayBot::OnScreen(const engine::Transform& camera, const Vector3& point) {
  constexpr float HalfHeight = 30, Aspect = 16.0f / 9;
  static const float HalfWidth = glm::degrees(std::atan(std::tan(glm::radians(HalfHeight)) * Aspect));
  const Vector3 toward = point - camera.Position();
  return std::abs(BotAim::YawError(camera.Forward(), toward)) <= HalfWidth &&
         std::abs(BotAim::PitchError(camera.Forward(), toward)) <= HalfHeight;
}

bool AutoplayBot::CanSee(const PlayerBehaviour& player, const Vector3& point, const engine::Transform& target) const {
  const engine::Camera* camera = MainCamera::Find(GetEngine());
  if (!camera) return false;
  const Vector3 from = camera->transform()->Position();
  const Vector3 toward = point - from;
  const float distance = glm::length(toward);
  if (distance < 1e-3f) return true;
  auto& world = player.gameObject()->GetScene()->GetService<engine::PhysicsWorld>();
  const auto hit = world.Raycast(from, toward / distance, distance + 0.5f, player.weaponSettings.shootingLayers);
  return !hit || IsUnder(hit->Collider->transform(), target);
}

// A soldier's aim freezes a moment before each shot and its bullet takes time to arrive: a
// sideways step that changes direction now and then makes most of them miss.
Vector3 AutoplayBot::Dodge(const Vector3& at, const Vector3& opponent, double now) {
  if (now >= _dodgeFlipAt) {
    _dodge = -_dodge;
    _dodgeFlipAt = now + DodgeSeconds;
  }
  const Vector3 toward = Flat(opponent - at);
  const float length = glm::length(toward);
  if (length < 1e-3f) return Vector3(0);
  return Vector3(toward.z, 0, -toward.x) / length * _dodge;
}

// A person sees no gun while it is being changed; pressing fire then does nothing useful.
bool AutoplayBot::GunInHands(const PlayerBehaviour& player) {
  const PlayerWeapon* weapon = player.CurrentWeaponBehaviour();
  return weapon && weapon->gameObject()->ActiveInHierarchy() && !player.IsSwapingWeapon && !player.IsUnarmedMode;
}

bool AutoplayBot::CrosshairOnOpponent(const PlayerBehaviour& player) const {
  const engine::Transform* hit = player.FireHitObject.Get();
  if (!hit) return false;
  if (const auto* enemy = hit->gameObject()->GetComponentInParent<EnemyBehaviour>()) return enemy->IsAlive();
  if (const auto* zombie = hit->gameObject()->GetComponentInParent<ZombieBehaviour>()) return zombie->IsAlive();
  return false;
}

// Whatever is carried, the quickest-firing gun with rounds left does the most in a fight the bot
// aims by hand; slots past the digit keys are out of reach.
int AutoplayBot::BestSlot(const PlayerBehaviour& player) const {
  const DesktopInput* scheme = _scheme.Get();
  if (!scheme) return -1;
  const auto& slots = player.weaponSettings.AllWeapons;
  const int reachable = std::min(static_cast<int>(slots.size()), static_cast<int>(scheme->swapWeaponKeyCodes.size()) - 1);
  int best = -1;
  for (int i = 0; i < reachable; ++i) {
    const PlayerWeapon* slot = slots[i].Get();
    if (!slot || slot->BulletsInMag + slot->BulletsAmount <= 0) continue;
    if (best < 0 || slot->ShootFrequency < slots[best]->ShootFrequency) best = i;
  }
  return best;
}

bool AutoplayBot::NeedsAmmunition(const PlayerBehaviour& player, bool quiet) {
  const DesktopInput* scheme = _scheme.Get();
  if (!scheme) return false;
  const PlayerWeapon* weapon = player.IsUnarmedMode ? nullptr : player.CurrentWeaponBehaviour();
  const int best = BestSlot(player);
  const double now = MissionTime();
  const bool canPress = now - _lastReload > PressInterval && !player.IsReloading && !player.IsSwapingWeapon &&
                        !player.IsThrowingGrenade;
  if (best >= 0 && player.weaponSettings.AllWeapons[best].Get() != weapon) {
    if (canPress) {
      _input->Tap(scheme->swapWeaponKeyCodes[best + 1].Key);
      _lastReload = now;
    }
    return false;
  }
  // With nobody in sight a half-empty magazine is topped up, so the next fight starts full.
  if (weapon && weapon->BulletsInMag < (quiet ? weapon->MagCapacity / 2 : 1) && weapon->BulletsAmount > 0 && canPress) {
    _input->Tap(scheme->reloadKeyCode.Key);
    _lastReload = now;
  }
  return best < 0;
}

// Close enough to the lead point that the shot lands on the body: a quarter metre at its distance.
bool AutoplayBot::OnLead(const Vector3& forward, const Vector3& wanted) {
  const float tolerance = glm::degrees(std::atan2(LeadTolerance, glm::length(wanted)));
  return std::abs(BotAim::YawError(forward, wanted)) < tolerance &&
         std::abs(BotAim::PitchError(forward, wanted)) < 2 * tolerance;
}

// A kit lying beside a soldier is a trap: walking to it means standing in its fire.
std::optional<Vector3> AutoplayBot::SafeMedKit(const Vector3& from) const {
  std::optional<Vector3> best;
  float bestDistance = std::numeric_limits<float>::max();
  const auto soldiers = GetEngine().FindObjectsOfType<EnemyBehaviour>();
  for (const MedKit* kit : GetEngine().FindObjectsOfType<MedKit>()) {
    const Vector3 p = kit->transform()->Position();
    const float d = FlatDistance(from, p);
    if (d >= bestDistance) continue;
    const bool guarded = std::any_of(soldiers.begin(), soldiers.end(), [&](const EnemyBehaviour* e) {
      return e->IsAlive() && FlatDistance(e->transform()->Position(), p) < MedKitGuardDistance;
    });
    if (guarded) continue;
    bestDistance = d;
    best = p;
  }
  return best;
}

template <class Pickup, class Wanted>
std::optional<Vector3> AutoplayBot::Nearest(const Vector3& from, Wanted wanted) const {
  std::optional<Vector3> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (const Pickup* pickup : GetEngine().FindObjectsOfType<Pickup>()) {
    if (!wanted(*pickup)) continue;
    const Vector3 p = pickup->transform()->Position();
    if (const float d = FlatDistance(from, p); d < bestDistance) {
      bestDistance = d;
      best = p;
    }
  }
  return best;
}

std::optional<Vector3> AutoplayBot::NearestAmmunition(const PlayerBehaviour& player) const {
  const Vector3 at = player.transform()->Position();
  if (auto pack = Nearest<AmmoPack>(at, [](const AmmoPack&) { return true; })) return pack;
  if (!player.CanPickUpWeapon()) return std::nullopt;
  // A carried gun rides on the soldier with its trigger volume off; only one on the ground is taken.
  return Nearest<WeaponPickUp>(at, [](const WeaponPickUp& gun) {
    const auto* volume = gun.GetComponent<engine::Collider>();
    const auto* weapon = gun.GetComponent<PlayerWeapon>();
    return volume && volume->IsEnabled() && weapon && weapon->BulletsInMag + weapon->BulletsAmount > 0;
  });
}

void AutoplayBot::LookAt(const Vector3& direction) {
  const engine::Camera* camera = MainCamera::Find(GetEngine());
  if (!camera || glm::length(direction) < 1e-4f) return;
  const DesktopInput* scheme = _scheme.Get();
  if (!scheme) return;
  const Vector3 forward = camera->transform()->Forward();
  const float dt = GetTime().DeltaTime();
  _input->Look(_hand ? _hand->MouseDelta(forward, direction, dt, MissionTime(), scheme->LookDegreesPerPixel())
                     : BotAim::MouseDelta(forward, direction, dt, scheme->LookDegreesPerPixel()));
}

void AutoplayBot::Walk(const PlayerBehaviour& player, const Vector3& direction, bool run) {
  const engine::Transform& body = *player.transform();
  const float forward = glm::dot(direction, Flat(body.Forward()));
  const float right = glm::dot(direction, Flat(body.Right()));
  // Eight directions: a key counts once the wanted way leans past about 22° toward it.
  constexpr float Lean = 0.38f;
  _input->Hold(engine::KeyCode::W, forward > Lean);
  _input->Hold(engine::KeyCode::S, forward < -Lean);
  _input->Hold(engine::KeyCode::D, right > Lean);
  _input->Hold(engine::KeyCode::A, right < -Lean);
  const DesktopInput* scheme = _scheme.Get();
  _input->Hold(scheme ? scheme->runKeyCode.Key : engine::KeyCode::LeftShift, run && forward > Lean);
}

Vector3 AutoplayBot::Unstick(const PlayerBehaviour& player, const Vector3& direction) {
  const double now = MissionTime();
  const Vector3 at = player.transform()->Position();
  if (glm::length(direction) < 0.1f) {
    _stuckCheckAt = now;
    _stuckCheckFrom = at;
    return direction;
  }
  if (now < _sidestepUntil) return glm::normalize(direction + Vector3(direction.z, 0, -direction.x) * (1.5f * _sidestep));
  if (now - _stuckCheckAt < StuckWindow) return direction;
  if (FlatDistance(at, _stuckCheckFrom) < StuckDistance) {
    // Hop and slide sideways: a low edge or a corner of cover holds the capsule.
    if (const DesktopInput* scheme = _scheme.Get()) _input->Tap(scheme->jumpKeyCode.Key);
    _navigator->Reset();
    _sidestepUntil = now + SidestepSeconds;
    _sidestep = -_sidestep;
  }
  _stuckCheckAt = now;
  _stuckCheckFrom = at;
  return direction;
}

}  // namespace Warden
