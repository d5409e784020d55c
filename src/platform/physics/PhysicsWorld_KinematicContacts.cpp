// Kinematic bodies against static colliders that listen for collisions. Bullet makes no contact
// between a kinematic body and a static collider (neither would push the other), so a static
// collider that wants to hear what runs into it - a floor under the world that catches whatever
// falls off - would never hear a kinematic body. For those colliders only, the world tests the
// kinematic bodies that come near them itself after each step. Everything else keeps Bullet's
// rules, so a scene without such listeners pays nothing.
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BodyProxy.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderProxy.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {

bool PhysicsWorld::ObjectListens(const ColliderProxy& p) const {
    if (p.trigger || !p.standalone() || p.owner) return false;
    Collider* c = p.collider.Get();
    if (!c) return false;
    GameObject& go = c->gameObject();
    const Component* transform = &go.transform();  // made without its type: all bits set
    for (auto& comp : go.components())
        if (comp.get() != transform && comp->definesCollisionEnter() && comp->isActiveAndEnabled())
            return true;
    return false;
}

void PhysicsWorld::NoteListening(ColliderProxy& p) {
    if (ObjectListens(p) && std::find(listening_.begin(), listening_.end(), &p) == listening_.end())
        listening_.push_back(&p);
}

void PhysicsWorld::RefreshListening() {
    // Listeners start and stop rarely: look again only when one did.
    Application* app = Application::TryCurrent();
    uint64_t changes = app ? app->collisionListenerChanges() : 0;
    if (changes == listenersSeen_) return;
    listenersSeen_ = changes;
    listening_.clear();
    for (auto& p : colliders_)
        if (p->inWorld) NoteListening(*p);
}

std::vector<PhysicsWorld::KinematicTouch> PhysicsWorld::FindKinematicTouches() {
    RefreshListening();
    std::vector<KinematicTouch> found;
    for (ColliderProxy* s : listening_) {
        if (!s->inWorld || s->mobility != Mobility::Static) continue;
        const btTransform& sxf = s->object->getWorldTransform();
        btVector3 slo, shi;
        s->shape->getAabb(sxf, slo, shi);
        for (auto& bp : bodies_) {
            BodyProxy& b = *bp;
            if (!b.inWorld || b.mobility != Mobility::Kinematic || b.parts.empty()) continue;
            if (layers_.IsIgnored(b.layer, s->layer)) continue;
            btVector3 blo, bhi;
            b.body->getCollisionShape()->getAabb(b.body->getWorldTransform(), blo, bhi);
            if (!TestAabbAgainstAabb2(blo, bhi, slo, shi)) continue;
            for (ColliderProxy* part : b.parts) {
                BulletWorld::TouchPoint at;
                if (!bt_->TouchingAt(b.body.get(), part->shape.get(), part->SimulatedPose(),
                                     s->object.get(), s->shape.get(), sxf, &at))
                    continue;
                btVector3 mid = at.onB + at.normalOnB * (at.depth * 0.5f);
                found.push_back({part, s, FromBt(mid), FromBt(at.normalOnB), at.depth});
            }
        }
    }
    return found;
}

}  // namespace eng
