#pragma once
// Position, rotation and scale of a game object, local to its parent, and the hierarchy.
// The world pose (matrix, rotation, scale) is cached: a change to a local value or to the
// parent marks this transform and everything below it stale, and the next read rebuilds it
// parent first. Reads of an unchanged pose cost a flag test.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace eng {

/// A reader that wants to hear of world-pose changes instead of looking at every transform it
/// follows: a watched transform puts its watch on `queue` at the first mark after the queue's
/// owner took it off (and cleared `queued`).
struct TransformWatch {
    std::vector<TransformWatch*>* queue = nullptr;
    bool queued = false;
};

class Transform : public Component {
  public:
    // Local values (relative to the parent).
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        MarkDirty();
    }
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) {
        localRotation_ = q.Normalized();
        MarkDirty();
    }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        if (s != localScale_) GameObject::NoteHierarchyChange();
        localScale_ = s;
        MarkDirty();
    }
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) {
        localRotation_ = Quat::Euler(e);
        MarkDirty();
    }

    // World values.
    Vec3 position() const { return parent_ ? World().translation() : localPosition_; }
    void SetPosition(Vec3 p) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
        MarkDirty();
    }
    Quat rotation() const { return parent_ ? World().rotation : localRotation_; }
    void SetRotation(Quat q);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    Vec3 lossyScale() const { return parent_ ? World().scale : localScale_; }
    void SetPositionAndRotation(Vec3 p, Quat q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }

    const Mat4& localToWorldMatrix() const { return World().matrix; }
    Vec3 TransformPoint(Vec3 p) const { return World().matrix.MultiplyPoint(p); }
    Vec3 InverseTransformPoint(Vec3 p) const;

    /// Turns by Euler angles in degrees, about local axes unless worldSpace.
    void Rotate(Vec3 eulerDeg, bool worldSpace = false);
    void LookAt(Vec3 target, Vec3 up = Vec3::Up());

    // Hierarchy.
    Transform* parent() const { return parent_; }
    /// Re-parents; keeps the world pose when worldPositionStays, else the local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    /// Child by name, or a path "a/b/c" of names below this one.
    Transform* Find(std::string_view path) const;
    Transform* root();
    bool IsChildOf(const Transform& other) const;
    /// This transform and every descendant; parents always come before their children.
    std::vector<Transform*> AllInHierarchy();

    /// Goes up whenever the world pose may have changed (a local value, an ancestor's, the
    /// parent). A reader that notes it together with a read of the pose knows that pose still
    /// holds while the count is the same, without reading it again.
    uint64_t worldChanges() const { return worldChanges_; }
    /// Queues `w` at every change that moves worldChanges() (one watch per transform; null
    /// stops it). The watch's owner keeps it alive and unsets it before either goes.
    void SetWatch(TransformWatch* w) { watch_ = w; }
    TransformWatch* watch() const { return watch_; }

  private:
    friend class GameObject;
    friend class Scene;
    friend class Application;
    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale = Vec3::One();
        Vec3 translation() const { return {matrix.m[12], matrix.m[13], matrix.m[14]}; }
    };
    const WorldPose& World() const {
        if (worldDirty_) RebuildWorld();
        return world_;
    }
    void RebuildWorld() const;
    /// This transform's world pose changed: it and every descendant rebuild on the next read.
    void MarkDirty() {
        ++worldChanges_;
        if (watch_) QueueWatch();
        if (!worldDirty_) MarkFreshDirty();
    }
    /// The first mark since the last rebuild: stale now, and so is every descendant.
    void MarkFreshDirty();
    /// Puts the watch on its queue unless it is there already.
    void QueueWatch();
    void DetachFromParent();
    /// The parent went away without a re-parent (it is being destroyed): become a root.
    void LoseParent();

    // What a behaviour moving a root object reads and writes every frame comes first, in one
    // cache line: the local position, the change marks, the parent test and the watch.
    Vec3 localPosition_{};
    // Invariant: a stale transform has only stale descendants (a rebuild goes parent first),
    // so MarkDirty can stop at a transform that is already stale.
    mutable bool worldDirty_ = true;
    // Counted on every mark, also when already stale: a root's pose is read without a
    // rebuild, so its staleness says nothing about what a reader saw. A descendant read since
    // the last mark is fresh, so the mark reaches it.
    uint64_t worldChanges_ = 0;
    Transform* parent_ = nullptr;  // engine-maintained, never kept by game code
    TransformWatch* watch_ = nullptr;
    Quat localRotation_{};
    Vec3 localScale_ = Vec3::One();
    std::vector<Transform*> children_;
    mutable WorldPose world_;
};

}  // namespace eng
