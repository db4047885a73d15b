/*
 * Runs a scene's Bullet world: it steps the simulation once per fixed step and answers ray, sphere
 * and overlap queries. Bodies and wheels that register or leave set dirty flags, and Sync settles
 * these before a step or a query by moving colliders between compound bodies and standalone
 * objects, then rebuilding vehicles. A step prepares the bodies, simulates in substeps, lets the
 * bodies take up the result and only then has the contact tracker call behaviour hooks. Bullet's
 * pair callback is a free function, so it finds the layer table through a file-level pointer set
 * during the simulation.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/OverlapCollector.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastVehicle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SweepCallback.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

namespace {

// Rays need an end; "unbounded" means this far, well past any level.
constexpr float kFarDistance = 10000.0f;

// The world being stepped, for Bullet's free-function callbacks (stepping is single-threaded).
PhysicsWorld* g_stepping = nullptr;

// The mesh side goes first, with its own part and triangle index, because Bullet's edge adjustment
// expects the triangle there. The type is read from the collision object, since during a mesh
// contact the wrapper's own shape is a single triangle.
bool AdjustInternalEdges(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0, int index0,
                         const btCollisionObjectWrapper* w1, int part1, int index1) {
  const int type1 = w1->getCollisionObject()->getCollisionShape()->getShapeType();
  if (type1 == TRIANGLE_MESH_SHAPE_PROXYTYPE)
    btAdjustInternalEdgeContacts(cp, w1, w0, part1, index1);
  else
    btAdjustInternalEdgeContacts(cp, w0, w1, part0, index0);
  return true;
}

// Runs for each overlapping broadphase pair. With no world stepping there is no layer table to
// ask, so the pair gets Bullet's default handling.
void FilteredNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!g_stepping || g_stepping->ShouldCollide(a, b)) {
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    return;
  }
  // Dropping the algorithm drops its contacts, so a pair that became ignored stops touching.
  if (pair.m_algorithm) {
    // The dispatcher supplied this memory, so the algorithm is destroyed in place and handed back
    // rather than deleted. The null pointer makes Bullet create a fresh algorithm if the pair is
    // accepted again.
    pair.m_algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
    pair.m_algorithm = nullptr;
  }
}

// The game object whose layer and switches stand for a Bullet object in pair filtering.
const GameObject* OwnerOf(const btCollisionObject* o) {
  // A collider joined to a body is filtered by the body's object, so the layer of its own object
  // plays no part in these pairs.
  if (Collider* c = Collider::FromBullet(o, -1)) {
    if (Rigidbody* body = c->CompoundOwner()) return body->gameObject();
    return c->gameObject();
  }
  return nullptr;
}

bool PassesThrough(const btCollisionObject* o) {
  const Collider* c = Collider::FromBullet(o, -1);
  return c && !c->BlocksOthers();
}

// `distance` is in metres along the cast; callers have already scaled Bullet's 0..1 fraction by
// the cast length.
RaycastHit MakeHit(Collider* c, const btVector3& point, const btVector3& normal, float distance) {
  RaycastHit hit;
  hit.Point = FromBullet(point);
  hit.Normal = glm::normalize(FromBullet(normal));
  hit.Distance = distance;
  hit.Collider = c;
  hit.Rigidbody = c->AttachedRigidbody();
  return hit;
}

// For a hit on a compound, Bullet puts the child's index in the triangle field; for a mesh the
// same field holds the triangle. Without local info the result is -1.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// Nearest accepted hit; rejected hits leave the search range as it was.
struct ClosestRay : btCollisionWorld::RayResultCallback {
  ClosestRay(const btVector3& from, const btVector3& to, const QueryFilter& filter)
      : From(from), To(to), Filter(filter) {}
  // Replaces Bullet's group and mask test with a first check on the whole object; Accept later
  // decides for the collider actually hit.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Filter.MayAccept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    Collider* c = Filter.Accept(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
    if (!c) return m_closestHitFraction;
    // Shrinking the range makes Bullet pass over anything farther, so the last hit accepted is the
    // nearest one.
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    Hit = c;
    Fraction = r.m_hitFraction;
    // A normal given in the object's frame is turned by the rotation alone, because a direction
    // must not pick up the object's position.
    Normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
  btVector3 From, To;
  QueryFilter Filter;
  Collider* Hit = nullptr;
  btScalar Fraction = 1;
  btVector3 Normal{0, 0, 0};
};

// Every accepted collider with its nearest hit.
struct AllRays : btCollisionWorld::RayResultCallback {
  explicit AllRays(const QueryFilter& filter) : Filter(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Filter.MayAccept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  // m_closestHitFraction is returned but not lowered here, so the search covers the full ray and
  // colliders behind the first one are found too.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    Collider* c = Filter.Accept(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
    if (!c) return m_closestHitFraction;
    auto it = Hits.find(c);
    // One collider can be reported several times, for instance by different triangles of a mesh.
    // Fractions 0.6, 0.4 and 0.5 leave 0.4 with its normal.
    if (it == Hits.end() || it->second.first > r.m_hitFraction) {
      const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      Hits[c] = {r.m_hitFraction, n};
    }
    return m_closestHitFraction;
  }
  QueryFilter Filter;
  std::map<Collider*, std::pair<btScalar, btVector3>> Hits;
};

std::string Describe(const Vector3& v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

}  // namespace

// The Bullet world keeps plain pointers to the dispatcher, broadphase, solver and configuration
// passed to it, so these must outlive it.
PhysicsWorld::PhysicsWorld(Scene& scene)
    : _scene(scene),
      _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get())),
      _contacts(std::make_unique<ContactTracker>(*this)) {
  _world->setGravity(btVector3(0, -9.81f, 0));
  // Static colliders are re-bounded when they move, not every step.
  _world->setForceUpdateAllAabbs(false);
  _dispatcher->setNearCallback(FilteredNearCallback);
  // This hook is global to Bullet, not part of one world. Each PhysicsWorld installs the same
  // function, which keeps no state, so several worlds can exist together.
  gContactAddedCallback = AdjustInternalEdges;
  // All bits set means that every pair of layers collides until IgnoreLayerCollision says
  // otherwise.
  _layerCollides.fill(0xffffffffu);
}

// The loops count on LeaveWorld taking the member out of its list; they take from the back until
// each list is empty.
PhysicsWorld::~PhysicsWorld() {
  // Members normally leave in their OnDisable; one that moved to another scene is still here
  // and must not keep pointing at this world.
  while (!_wheels.empty()) _wheels.back()->LeaveWorld();
  // Vehicles go while the bodies serving as their chassis are still registered.
  _vehicles.clear();
  while (!_colliders.empty()) _colliders.back()->LeaveWorld();
  while (!_bodies.empty()) _bodies.back()->LeaveWorld();
}

Vector3 PhysicsWorld::Gravity() const { return FromBullet(_world->getGravity()); }

void PhysicsWorld::SetGravity(const Vector3& gravity) {
  if (!Mathf::IsFinite(gravity)) {
    Log::Warning("Physics", "SetGravity: gravity " + Describe(gravity) + " is not finite; ignored");
    return;
  }
  _world->setGravity(ToBullet(gravity));
  // Bullet bodies hold their own copy of gravity and the world's setter passes over sleeping ones,
  // so each body that uses gravity is told directly.
  for (Rigidbody* body : _bodies)
    if (body->UseGravity() && body->BulletBody()) body->BulletBody()->setGravity(ToBullet(gravity));
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) {
    Log::Warning("Physics",
                 "IgnoreLayerCollision: layers must be 0..31, got " + std::to_string(a) + " and " + std::to_string(b));
    return;
  }
  // Row x holds one bit per layer it collides with. Ignoring 3 and 5 clears bit 5 in row 3 and bit
  // 3 in row 5; writing both rows keeps the table symmetric, so the order of arguments does not
  // matter to LayersCollide.
  const auto set = [&](int x, int y) {
    if (ignore)
      _layerCollides[x] &= ~(1u << y);
    else
      _layerCollides[x] |= 1u << y;
  };
  set(a, b);
  set(b, a);
}

// The range check is needed because LayersCollide also returns false for an invalid layer, which
// would otherwise read as "ignored" here.
bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  return a >= 0 && a < 32 && b >= 0 && b < 32 && !LayersCollide(a, b);
}

LayerMask PhysicsWorld::CollisionMask(int layer) const {
  return layer >= 0 && layer < 32 ? LayerMask(_layerCollides[layer]) : LayerMask();
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  // With 3 and 5 ignored, row 3 is 0xffffffdf; shifted right by 5 its lowest bit is 0, so the
  // answer is false.
  return (_layerCollides[a] >> b) & 1u;
}

bool PhysicsWorld::ShouldCollide(const btCollisionObject* a, const btCollisionObject* b) const {
  const GameObject* ga = OwnerOf(a);
  const GameObject* gb = OwnerOf(b);
  // An object with no collider behind it has no layer to look up, so it collides by default.
  if (!ga || !gb) return true;
  if (PassesThrough(a) || PassesThrough(b)) return false;
  return LayersCollide(ga->Layer, gb->Layer);
}

// Reports the first problem found under the name of the calling query. NaN has its own test
// because a comparison such as NaN < 0 is false.
bool PhysicsWorld::CheckRay(const char* query, const Vector3& origin, const Vector3& direction,
                            float& maxDistance) const {
  std::string problem;
  if (!Mathf::IsFinite(origin))
    problem = "origin " + Describe(origin) + " is not finite";
  else if (!Mathf::IsFinite(direction))
    problem = "direction " + Describe(direction) + " is not finite";
  else if (glm::length(direction) < 1e-6f)
    problem = "direction is zero";
  else if (std::isnan(maxDistance) || maxDistance < 0)
    problem = "max distance " + std::to_string(maxDistance) + " is not a distance";
  else if (maxDistance == 0)
    problem = "max distance is zero";
  if (!problem.empty()) {
    Log::Warning("Physics", std::string(query) + ": " + problem + "; no hit");
    return false;
  }
  // Infinity passes the checks above and is cut here to 10000, which keeps the ray's end point
  // finite. Callers must therefore use maxDistance only after this call.
  maxDistance = std::min(maxDistance, kFarDistance);
  return true;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                LayerMask mask, QueryTriggerInteraction triggers) {
  if (!CheckRay("Raycast", origin, direction, maxDistance)) return std::nullopt;
  // Bodies or colliders may have changed since the last step, so pending attachments are settled
  // before Bullet is asked.
  Sync();
  const Vector3 dir = glm::normalize(direction);
  const btVector3 from = ToBullet(origin), to = ToBullet(origin + dir * maxDistance);
  ClosestRay ray(from, to, QueryFilter{mask, triggers});
  _world->rayTest(from, to, ray);
  if (!ray.Hit) return std::nullopt;
  // The fraction runs from 0 at the origin to 1 at the end: 0.25 of a 50 m ray is a hit at 12.5 m.
  return MakeHit(ray.Hit, from.lerp(to, ray.Fraction), ray.Normal, ray.Fraction * maxDistance);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 LayerMask mask, QueryTriggerInteraction triggers) {
  if (!CheckRay("RaycastAll", origin, direction, maxDistance)) return {};
  Sync();
  const Vector3 dir = glm::normalize(direction);
  const btVector3 from = ToBullet(origin), to = ToBullet(origin + dir * maxDistance);
  AllRays rays(QueryFilter{mask, triggers});
  _world->rayTest(from, to, rays);
  std::vector<RaycastHit> hits;
  for (auto& [collider, hit] : rays.Hits)
    hits.push_back(MakeHit(collider, from.lerp(to, hit.first), hit.second, hit.first * maxDistance));
  // The map is ordered by pointer, so the hits need sorting to come out nearest first. Hits at
  // equal distances have no fixed order.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.Distance < b.Distance; });
  return hits;
}

std::optional<RaycastHit> PhysicsWorld::Linecast(const Vector3& start, const Vector3& end, LayerMask mask,
                                                 QueryTriggerInteraction triggers) {
  if (!Mathf::IsFinite(start) || !Mathf::IsFinite(end)) {
    Log::Warning("Physics", "Linecast: from " + Describe(start) + " to " + Describe(end) + " is not finite; no hit");
    return std::nullopt;
  }
  const Vector3 delta = end - start;
  float length = glm::length(delta);
  // Also guards the division by length below.
  if (length < 1e-6f) {
    Log::Warning("Physics", "Linecast: start and end are the same point; no hit");
    return std::nullopt;
  }
  // Raycast applies its usual limit, so a line longer than kFarDistance is searched only that far
  // from `start`.
  return Raycast(start, delta / length, length, mask, triggers);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                                   float maxDistance, LayerMask mask,
                                                   QueryTriggerInteraction triggers) {
  if (!CheckRay("SphereCast", origin, direction, maxDistance)) return std::nullopt;
  if (!std::isfinite(radius) || radius <= 0) {
    Log::Warning("Physics", "SphereCast: radius " + std::to_string(radius) + " must be positive; no hit");
    return std::nullopt;
  }
  Sync();
  const Vector3 dir = glm::normalize(direction);
  btSphereShape sphere(radius);
  const btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
  const btTransform to(btQuaternion::getIdentity(), ToBullet(origin + dir * maxDistance));
  QueryFilter filter{mask, triggers};
  // What the sphere starts inside is not a hit (a ground probe starting in its own capsule).
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(from);
  // _probeOverlaps is scratch storage shared with OverlapSphere. The collector's constructor
  // empties it, so its contents last only until the next of these queries.
  OverlapCollector start(&probe, _probeOverlaps);
  _world->contactTest(&probe, start);
  filter.Skip = _probeOverlaps;
  SweepCallback sweep(ToBullet(dir), filter);
  _world->convexSweepTest(&sphere, from, to, sweep);
  if (!sweep.Hit) return std::nullopt;
  // The distance is how far the sphere's centre travels, not how far away the contact point is. A
  // sphere of radius 0.5 cast straight at a wall 10 m away reports about 9.5.
  return MakeHit(sweep.Hit, sweep.Point, sweep.Normal, sweep.m_closestHitFraction * maxDistance);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& centre, float radius, LayerMask mask,
                                                   QueryTriggerInteraction triggers) {
  if (!Mathf::IsFinite(centre) || !std::isfinite(radius) || radius <= 0) {
    Log::Warning("Physics", "OverlapSphere: centre " + Describe(centre) + " and radius " + std::to_string(radius) +
                                " must be finite and the radius positive; nothing found");
    return {};
  }
  Sync();
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
  OverlapCollector collector(&probe, _probeOverlaps);
  _world->contactTest(&probe, collector);
  std::vector<Collider*> out;
  // The collector takes in whatever the sphere touches, so layer mask and trigger rules are
  // applied afterwards. The result keeps the order in which colliders were found, not their
  // distance.
  const QueryFilter filter{mask, triggers};
  for (Collider* c : _probeOverlaps)
    if (filter.Accepts(*c)) out.push_back(c);
  return out;
}

void PhysicsWorld::OnPhase(FramePhase phase) {
  if (phase == FramePhase::FixedStep) Step(_scene.GetEngine().GetTime().FixedDeltaTime());
}

void PhysicsWorld::Step(float dt) {
  // Written as a negated test so that NaN is refused along with zero and negative steps.
  if (!(dt > 0) || !std::isfinite(dt)) return;
  // Has to precede the rest: the substep count is read from the vehicles, which this may rebuild.
  Sync();
  for (Rigidbody* body : _bodies) body->PreStep();
  for (Collider* c : _colliders) c->SyncStandalone();
  // With dt 0.02 and 4 substeps, each substep below is 0.00499995 s. Four of them fit into dt,
  // where a value rounded slightly above 0.005 would let only three run.
  const int substeps = SubstepCount();
  for (Rigidbody* body : _bodies) body->ApplyStepForces();
  g_stepping = this;
  // One call for all substeps, so kinematic velocities are measured over the whole step and
  // forces act on every substep. The substep is a hair short so rounding never drops one.
  _world->stepSimulation(dt, substeps, dt / substeps * (1 - 1e-5f));
  g_stepping = nullptr;
  for (Rigidbody* body : _bodies) body->PostStep();
  // Triggers riding on bodies follow them before overlaps are tested.
  for (Collider* c : _colliders) c->SyncStandalone();
  // Comes last because hooks may add or remove colliders and bodies, which would break the loops
  // over those lists above.
  _contacts->AfterStep();
}

void PhysicsWorld::Register(Collider* collider) {
  _colliders.push_back(collider);
  // The collider joins at once if its Bullet body exists. Otherwise it stands alone for now, and
  // SyncAttachments moves it after the body has registered.
  Rigidbody* body = collider->CanJoinBody() ? collider->AttachedRigidbody() : nullptr;
  if (body && body->BulletBody())
    body->AttachCollider(collider);
  else
    collider->SetStandalone(true);
}

void PhysicsWorld::Unregister(Collider* collider) {
  std::erase(_colliders, collider);
  // The compound and the standalone form are both undone, so it does not matter which one the
  // collider was in.
  if (Rigidbody* body = collider->CompoundOwner()) body->DetachCollider(collider);
  collider->SetStandalone(false);
}

void PhysicsWorld::Register(Rigidbody* body) {
  _bodies.push_back(body);
  // Colliders already registered may belong to this body, so they are looked at again in the next
  // Sync. Many bodies added together cost a single pass.
  _attachmentsDirty = true;
  _vehiclesDirty = true;
}

void PhysicsWorld::Unregister(Rigidbody* body) {
  std::erase(_bodies, body);
  // Done now rather than at the next Sync, so that no vehicle keeps a pointer to a chassis that
  // has left.
  RemoveVehicleOf(body);
  _attachmentsDirty = true;
}

void PhysicsWorld::Register(WheelCollider* wheel) {
  _wheels.push_back(wheel);
  _vehiclesDirty = true;
}

void PhysicsWorld::Unregister(WheelCollider* wheel) {
  std::erase(_wheels, wheel);
  // Vehicles drop the pointer immediately, since the wheel may no longer exist when they are next
  // rebuilt.
  for (auto& v : _vehicles) v->Forget(wheel);
  _vehiclesDirty = true;
}

// Attachments come first because that pass marks the vehicles dirty, and the second check then
// rebuilds them in the same call.
void PhysicsWorld::Sync() {
  if (_attachmentsDirty) SyncAttachments();
  if (_vehiclesDirty) RebuildVehicles();
}

void PhysicsWorld::SyncAttachments() {
  // Cleared before the loop, so a change flagged while it runs is kept for the next Sync.
  _attachmentsDirty = false;
  for (Collider* c : _colliders) {
    Rigidbody* wanted = c->CanJoinBody() ? c->AttachedRigidbody() : nullptr;
    if (wanted && !wanted->BulletBody()) wanted = nullptr;
    // Already settled: the owner is the right one and, for a collider without a body, its
    // standalone object exists. A collider with neither falls through and is made standalone.
    if (c->CompoundOwner() == wanted && (wanted || c->BulletObject())) continue;
    if (Rigidbody* old = c->CompoundOwner()) old->DetachCollider(c);
    if (wanted) {
      // The standalone object goes before the collider joins the compound, so the same shape is
      // not in the world twice.
      c->SetStandalone(false);
      wanted->AttachCollider(c);
    } else {
      c->SetStandalone(true);
    }
  }
  _vehiclesDirty = true;
}

void PhysicsWorld::RemoveVehicleOf(Rigidbody* body) {
  std::erase_if(_vehicles, [body](const std::unique_ptr<RaycastVehicle>& v) { return v->Chassis() == body; });
  // The wheels of a dropped vehicle may still be registered, so the next rebuild decides where
  // they belong.
  _vehiclesDirty = true;
}

// A vehicle whose chassis body and wheels are unchanged is kept, with its wheels' spin and
// suspension state: any body spawned elsewhere (a shell, a grenade) marks the vehicles dirty.
void PhysicsWorld::RebuildVehicles() {
  _vehiclesDirty = false;
  std::map<Rigidbody*, std::vector<WheelCollider*>> byChassis;
  for (WheelCollider* wheel : _wheels) {
    // A wheel without a usable chassis stays registered. A body that registers later marks the
    // vehicles dirty, and the wheel is then tried again.
    Rigidbody* chassis = wheel->GetComponentInParent<Rigidbody>();
    if (chassis && chassis->BulletBody() && chassis->IsActiveAndEnabled())
      byChassis[chassis].push_back(wheel);
    else
      wheel->WarnNoChassis();
  }
  // Stale vehicles go first: their teardown unbinds wheels a replacement binds again.
  std::erase_if(_vehicles, [&](const std::unique_ptr<RaycastVehicle>& v) {
    // A vehicle stays only if its chassis still has wheels and Serves agrees with the current body
    // and wheel list.
    auto wanted = byChassis.find(v->Chassis());
    return wanted == byChassis.end() || !v->Serves(*wanted->first, wanted->second);
  });
  for (auto& [chassis, wheels] : byChassis) {
    Rigidbody* body = chassis;
    // A chassis whose vehicle survived the pass above keeps it; the others get a new one.
    if (std::none_of(_vehicles.begin(), _vehicles.end(), [body](const auto& v) { return v->Chassis() == body; }))
      _vehicles.push_back(std::make_unique<RaycastVehicle>(*this, *chassis, wheels));
  }
}

int PhysicsWorld::SubstepCount() const {
  int n = 1;
  // The world is stepped as one, so the vehicle asking for the most substeps sets the count for
  // everything. Requests of 2 and 6 give 6, a request of 24 is cut to 16, and no vehicles means 1.
  for (auto& v : _vehicles) n = std::max(n, v->Substeps());
  return std::clamp(n, 1, 16);
}

}  // namespace engine
