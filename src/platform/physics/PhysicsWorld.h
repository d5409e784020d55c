#pragma once
// The physics module: owns the Bullet world, keeps it in step with the scenes' colliders and
// bodies, and delivers trigger and collision callbacks after every fixed step.
//
// A step (FixedStep, run after the components' FixedUpdate; none run at time scale 0):
//   1. colliders and bodies enabled, disabled or changed since the last step are (re)built;
//   2. Transforms moved by the game are pushed into Bullet (static colliders and triggers
//      teleport, bodies too); MovePosition targets are applied;
//   3. Bullet advances once by the fixed step;
//   4. dynamic bodies write their pose back to their Transforms;
//   5. overlaps and contacts are compared with the previous step's and the callbacks sent.
//
// Callback rules:
//   - A pair reports only when its two layers may meet (IgnoreLayerCollision) and at least one
//     side belongs to an enabled Rigidbody; kinematic bodies count. Two static colliders, or a
//     static trigger and a static collider, never report anything.
//   - Trigger pairs: OnTriggerEnter on the first step they overlap, OnTriggerStay on each later
//     step they still overlap, OnTriggerExit on the first step they do not - or at once when a
//     collider of the pair is disabled, its object deactivated or destroyed, or its scene
//     unloaded (then only the objects that stay hear it).
//   - Solid pairs with at least one dynamic body: OnCollisionEnter when they start touching.
//     A kinematic body reports too when it touches a static collider whose object has an
//     enabled behaviour defining OnCollisionEnter (a contact test for such pairs only).
//   - An event goes to the enabled behaviours of both colliders' objects, and of their bodies'
//     objects where those differ. Events are collected first and delivered over snapshots: a
//     callback may destroy objects or toggle colliders. An object that is being destroyed or
//     is inactive, or a pair that has ended meanwhile, is not told; once an object is told,
//     every behaviour it had enabled then hears the event, whatever an earlier one did.
//     Exits caused by a callback (it switched a collider off) come after the event in flight.
//
// Queries (Raycast, RaycastAll, SphereOverlap) first bring changed colliders and moved
// Transforms into the world, at most once a frame unless colliders were added or changed.
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/RaycastHit.h"

class btCollisionObject;

namespace eng {

class BodyProxy;
class BulletWorld;
class Collider;
class ColliderProxy;
class Rigidbody;
class Scene;

class PhysicsWorld final : public EngineModule {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The current application's world, added on first use.
    static PhysicsWorld& Current();
    /// The current application's world, or null when it has none.
    static PhysicsWorld* Find();

    void FixedStep(float dt) override;
    ProfileGroup profileGroup() const override { return ProfileGroup::Physics; }
    void OnSceneUnloading(Scene& scene) override;

    /// m/s^2; default (0, -9.81, 0).
    void SetGravity(Vec3 g);
    void IgnoreLayerCollision(int a, int b, bool ignore = true);

    /// Nearest hit along `direction` within `maxDistance` metres on the layers of `layerMask`.
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit,
                 uint32_t layerMask, bool queryTriggers);
    /// Every collider the ray meets (its nearest hit each), nearest first.
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                       uint32_t layerMask, bool queryTriggers);
    /// Colliders a sphere of `radius` meets when swept from `origin` along `direction` for
    /// `maxDistance`, nearest first; `distance` is how far the centre travelled to the first
    /// contact. Colliders the sphere overlaps at the start are not reported.
    std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                          float maxDistance, uint32_t layerMask,
                                          bool queryTriggers);
    /// Colliders that overlap or touch the sphere. The pointers are valid until the frame ends.
    std::vector<Collider*> SphereOverlap(Vec3 center, float radius, uint32_t layerMask,
                                         bool queryTriggers);

    size_t colliderCount() const { return colliders_.size(); }
    size_t bodyCount() const { return bodies_.size(); }

    // --- called by the components ---
    void AddCollider(Collider& c);
    /// Leaves the world; overlapping triggers hear OnTriggerExit at once.
    void RemoveCollider(Collider& c);
    /// Leaves the world silently (the component is being deleted).
    void ForgetCollider(ObjectId id);
    void ColliderChanged(ObjectId id);
    Bounds BoundsOf(const Collider& c);
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void ForgetBody(ObjectId id) { RemoveBodyProxy(id); }
    /// Mass, drag, gravity use or constraints changed.
    void BodySettingsChanged(Rigidbody& rb);
    /// Kinematic flag changed: the body is rebuilt before the next step or query.
    void BodyStructureChanged(ObjectId id);
    BodyProxy* FindBody(ObjectId id) const;

  private:
    enum class Phase { Enter, Stay, Exit };

    // Structure (PhysicsWorld.cpp).
    void Prepare(bool applyMoves, bool refreshAabbs);
    void DetectChanges();
    void LookAtShape(ColliderProxy& p, bool relayered);
    void RebuildStructure();
    void UpdateMobilities();
    void ResolveAttachment(ColliderProxy& p);
    void RebuildCollider(ColliderProxy& p);
    void RebuildBody(BodyProxy& b);
    void ReaddAll();
    void AddToBullet(ColliderProxy& p);
    void AddToBullet(BodyProxy& b);
    void DetachFromBullet(ColliderProxy& p);
    void TakeOutOfBullet(BodyProxy& b);
    void WakeBodiesTouching(const btCollisionObject& gone);
    void RemoveColliderProxy(ObjectId id, const Scene* leaving, bool notify);
    void RemoveBodyProxy(ObjectId id);
    ColliderProxy* FindCollider(ObjectId id) const;

    // Poses (PhysicsWorld_Poses.cpp).
    // The Transforms of the colliders and bodies tell the world when they move (a watch each),
    // so that a step looks only at the colliders whose Transforms moved since it last did.
    struct PoseWatch : TransformWatch {
        Transform* transform = nullptr;
        std::vector<ColliderProxy*> colliders;  // the colliders on this Transform
        std::vector<BodyProxy*> bodies;         // the bodies on it (their parts move with it)
    };
    void Follow(ColliderProxy* p, BodyProxy* b, Transform& t);
    void Unfollow(ColliderProxy* p, BodyProxy* b, Transform& t);
    /// Turns the moved watches into the colliders to look at (shapes and poses).
    void CollectMoves();
    void ListForShape(ColliderProxy& p);
    void ListForPose(ColliderProxy& p);
    /// The listed colliders in the order of the world's list, which is the order Bullet is told.
    static void SortBySlot(std::vector<ColliderProxy*>& list);
    void PushPoses(bool applyMoves, bool refreshAabbs);
    void PushStandalone(ColliderProxy& p);
    void WriteBackDynamicBodies();
    void PrepareForQuery();

    // Kinematic bodies that only meet triggers (PhysicsWorld_TriggerOnly.cpp).
    static bool Parked(const BodyProxy& b);
    void UpdateParking();
    void ListParked(BodyProxy& b);
    /// Drops the parked list (it points at records about to go); the next step lists again.
    void ForgetParked() {
        parked_.clear();
        dynamic_.clear();
        parkingStale_ = true;
    }
    void RefreshParkedAabbs();
    void FindParkedTriggerPairs(std::vector<ContactPair>& found);
    struct ParkedPart;
    void TestParkedPart(const ParkedPart& p, std::vector<ContactPair>& found);

    // Kinematic bodies against static colliders with a collision listener
    // (PhysicsWorld_KinematicContacts.cpp).
    struct KinematicTouch {
        ColliderProxy* part;      ///< a solid collider of the kinematic body
        ColliderProxy* listener;  ///< the static collider
        Vec3 point, normal;       ///< between the surfaces; normal from the static one out
        float separation;
    };
    bool ObjectListens(const ColliderProxy& p) const;
    void NoteListening(ColliderProxy& p);
    void RefreshListening();
    std::vector<KinematicTouch> FindKinematicTouches();

    // Events (PhysicsWorld_Events.cpp).
    void DetectAndDeliver();
    void FindTriggerPairs(std::vector<ContactPair>& found);
    const std::vector<ColliderProxy*>& InWorldTriggers();
    void TestTriggerPair(ColliderProxy& trigger, const btTransform& triggerPose,
                         ColliderProxy& other, const btTransform& otherPose,
                         std::vector<ContactPair>& found);
    void DeliverTrigger(Phase phase, const ContactPair& pair, const Scene* leaving,
                        bool requireCurrent);
    /// Runs `deliver` as one event: exits its callbacks cause wait until it is over.
    template <class F>
    void AsOneEvent(const F& deliver);

    std::unique_ptr<BulletWorld> bt_;
    std::vector<std::unique_ptr<ColliderProxy>> colliders_;
    std::vector<std::unique_ptr<BodyProxy>> bodies_;
    std::unordered_map<uint64_t, ColliderProxy*> colliderIndex_;
    std::unordered_map<uint64_t, BodyProxy*> bodyIndex_;
    std::unordered_map<const Transform*, std::unique_ptr<PoseWatch>> watches_;
    std::vector<TransformWatch*> moved_;  // the watches whose Transforms moved, each once
    // Colliders whose scale or place on their body (shapeLook_), or whose pose for Bullet
    // (poseLook_), may have changed since the world last compared them: their Transforms moved,
    // or they were rebuilt. Everything else is known unchanged.
    std::vector<ColliderProxy*> shapeLook_, poseLook_;
    LayerCollisionMatrix layers_;
    ContactTracker triggers_;
    ContactTracker collisions_;
    Vec3 gravity_{0, -9.81f, 0};
    bool structureDirty_ = false;
    bool attachmentsDirty_ = false;
    bool filtersDirty_ = false;
    long queriedFrame_ = -1;
    struct DeferredExit {
        ContactPair pair;
        const Scene* leaving;
    };
    int delivering_ = 0;  // events in flight
    std::vector<DeferredExit> deferredExits_;
    // The parts of the parked bodies as the trigger search reads them. Which bodies park, and
    // what is copied here, changes only with the world's structure, a body's settings or the
    // gravity (Bullet wakes no sleeping kinematic body by itself): those set parkingStale_,
    // and UpdateParking rebuilds the list before the next step's search.
    struct ParkedPart {
        btVector3 centre;  // a sphere's centre on its body
        const btTransform* bodyPose;
        BodyProxy* body;
        ColliderProxy* part;
        float radius;     // a sphere's; negative for other shapes (the shape gives the bounds)
        bool centred;     // the sphere's centre is the body's origin
        int group, mask;  // the body's broadphase filter
    };
    std::vector<ParkedPart> parked_;
    std::vector<BodyProxy*> dynamic_;  // the dynamic bodies in the world, listed with parked_
    bool parkingStale_ = true;
    // The triggers in the Bullet world (listed again after one joins or leaves it).
    std::vector<ColliderProxy*> triggerList_;
    bool triggerListStale_ = true;
    uint64_t layersSeen_ = ~uint64_t{0};  // GameObject::layerChanges() at the last look
    // Standalone solid colliders whose objects listen for collisions, as last looked up.
    std::vector<ColliderProxy*> listening_;
    uint64_t listenersSeen_ = ~0ull;  // the application's listener count of changes then
    // The in-world triggers by cell of a grid over their bounds, for parked bodies; rebuilt
    // when a trigger enters, leaves, moves or is filtered anew (re-added to Bullet).
    struct TriggerGrid {
        // What the search reads of a trigger, copied out of its records.
        struct Entry {
            btVector3 lo, hi;  // bounds, with a little slack
            ColliderProxy* proxy;
            const BodyProxy* owner;
            int group, mask;              // its broadphase filter
            int cx0 = 0, cx1 = -1, cz0 = 0, cz1 = -1;  // the cells it covers
        };
        std::vector<Entry> triggers;
        float x0 = 0, z0 = 0, cell = 1, perCell = 1;
        int nx = 0, nz = 0;
        struct CellEntry {
            uint32_t cell, trigger;
            bool operator<(const CellEntry& o) const {
                return cell != o.cell ? cell < o.cell : trigger < o.trigger;
            }
        };
        std::vector<CellEntry> cells;  // each trigger in each cell it covers, by cell
        std::vector<uint32_t> seen;    // per trigger: the last part that looked at it
        uint32_t stamp = 0;
        bool dirty = true;
        void Build(const std::vector<std::unique_ptr<ColliderProxy>>& all);
        /// Puts trigger `i`'s cells in `cells` (in order) or takes them out.
        void Enter(uint32_t i);
        void Leave(uint32_t i);
        int CellX(float x) const {
            return std::clamp(static_cast<int>((x - x0) * perCell), 0, std::max(0, nx - 1));
        }
        int CellZ(float z) const {
            return std::clamp(static_cast<int>((z - z0) * perCell), 0, std::max(0, nz - 1));
        }
    };
    TriggerGrid triggerGrid_;
    // Lists a step fills, kept between steps so that a step allocates nothing once they
    // have grown (a callback that steps again borrows none of them).
    std::vector<ContactPair> foundScratch_;
    ContactTracker::Changes overlapScratch_, contactScratch_;
};

}  // namespace eng
