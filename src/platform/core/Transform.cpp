/*
 * Turns local position, rotation and scale into cached world poses and keeps the parent and child
 * links consistent. World-space setters convert their argument through the parent and store only
 * local values, then mark the subtree stale. The next read runs RebuildWorld, which pulls fresh
 * poses down from the root. Re-parenting also reports the hierarchy change and refreshes the
 * object's active state.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace eng {

void Transform::SetRotation(Quat q) {
    localRotation_ = (parent_ ? parent_->rotation().Inverse() * q : q).Normalized();
    MarkDirty();
}

// Asking the parent for World() rebuilds any stale ancestors first, so the product below never
// uses an old matrix.
void Transform::RebuildWorld() const {
    Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        const WorldPose& p = parent_->World();
        world_.matrix = p.matrix * local;
        world_.rotation = p.rotation * localRotation_;
        world_.scale = Scale(p.scale, localScale_);
    } else {
        world_.matrix = local;
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    }
    worldDirty_ = false;
}

// The flag is set before the children are visited; each child counts its own mark and stops there
// if it was already stale.
void Transform::MarkFreshDirty() {
    worldDirty_ = true;
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::QueueWatch() {
    if (watch_->queued) return;
    watch_->queued = true;
    watch_->queue->push_back(watch_);
}

// Undoes the ancestors' transforms first, then this one's translation, rotation and scale in that
// order. An axis with a scale near zero yields 0 instead of infinity.
Vec3 Transform::InverseTransformPoint(Vec3 p) const {
    Vec3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
    Vec3 d = localRotation_.Inverse() * (local - localPosition_);
    auto safe = [](float s) { return std::fabs(s) > 1e-9f ? 1.0f / s : 0.0f; };
    return {d.x * safe(localScale_.x), d.y * safe(localScale_.y), d.z * safe(localScale_.z)};
}

void Transform::Rotate(Vec3 e, bool worldSpace) {
    Quat r = Quat::Euler(e);
    if (worldSpace) {
        // World turns multiply on the left of the world rotation, local turns on the right of the
        // local one.
        SetRotation(r * rotation());
    } else {
        localRotation_ = (localRotation_ * r).Normalized();
        MarkDirty();
    }
}

void Transform::LookAt(Vec3 target, Vec3 up) {
    Vec3 d = target - position();
    // A target closer than about 1e-6 units gives no direction, so the rotation stays as it is.
    if (d.SqrLength() < 1e-12f) return;
    SetRotation(Quat::LookRotation(d, up));
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

// Unlike DetachFromParent, leaves the old parent's child list untouched.
void Transform::LoseParent() {
    parent_ = nullptr;
    MarkDirty();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Refuse cycles: a transform cannot move below its own descendant.
    for (Transform* t = newParent; t; t = t->parent_)
        if (t == this) return;
    // The world pose must be read before the links change; afterwards it would be computed under
    // the new parent.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    GameObject::NoteHierarchyChange();
    MarkDirty();
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vec3 ps = newParent ? newParent->lossyScale() : Vec3::One();
        // World scale 6 under a parent of scale 2 becomes local 3; under a parent scale near zero
        // the world value is kept.
        auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};  // still marked
    }
    GameObject* p = newParent ? &newParent->gameObject() : nullptr;
    // A root has no parent to switch it off, so it gets true.
    gameObject().UpdateActiveInHierarchy(p ? p->activeInHierarchy() : true);
}

// Takes the first matching child at each level. For "a/b" it finds "a", then looks for "b" below
// it; an empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

std::vector<Transform*> Transform::AllInHierarchy() {
    std::vector<Transform*> out{this};
    // Indexing stays valid while push_back grows the vector that is being walked.
    for (size_t i = 0; i < out.size(); ++i) {
        // Depth first would reorder; breadth order is enough for callers that need "all".
        for (Transform* c : out[i]->children_) out.push_back(c);
    }
    return out;
}

}  // namespace eng
