/*
 * Gathers an object's drawn meshes, or failing those its collider bounds, as sources, then spawns
 * physics pieces that copy them in turn. The instance Explode and the static one without settings
 * both lead to the static one that takes settings, which does the work. onExplode is raised on the
 * instance path before that work starts. The shared static sets exploded_, so a component breaks
 * once, whichever way it is reached.
 */
#include "platform/packages/MeshExploder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"

namespace eng {

namespace {

struct Source {
    MeshPtr mesh;
    MaterialPtr material;
    Vec3 position;  // world
    Vec3 scale;     // world scale of the mesh
};

// The length of a matrix column is the scale along that local axis, whatever the rotation: a
// column of (0, 0, 2) gives 2. A mirrored axis comes out positive.
float ColumnLength(const Mat4& m, int c) {
    return std::sqrt(m.m[c * 4] * m.m[c * 4] + m.m[c * 4 + 1] * m.m[c * 4 + 1] +
                     m.m[c * 4 + 2] * m.m[c * 4 + 2]);
}

std::vector<Source> CollectSources(GameObject& go) {
    std::vector<Source> out;
    std::vector<RenderItem> items;
    for (Renderer* r : go.GetComponentsInChildren<Renderer>()) {
        if (!r->enabled()) continue;
        items.clear();
        r->CollectItems(items);
        const auto& mats = r->sharedMaterials();
        for (const RenderItem& it : items) {
            if (!it.mesh || it.mesh->vertexCount() == 0) continue;
            // An item whose index is beyond the renderer's material list still becomes a source,
            // with a null material.
            MaterialPtr mat = it.materialIndex < mats.size() ? mats[it.materialIndex] : nullptr;
            Vec3 scale{ColumnLength(it.world, 0), ColumnLength(it.world, 1),
                       ColumnLength(it.world, 2)};
            out.push_back({it.mesh, mat, it.world.MultiplyPoint(it.mesh->bounds().center), scale});
        }
    }
    return out;
}

// Box shards of the colliders' size for objects that draw nothing.
Source ShardSource(GameObject& go, int pieces) {
    Bounds b(go.transform().position(), Vec3::One());
    bool any = false;
    for (Collider* c : go.GetComponentsInChildren<Collider>()) {
        if (!any)
            b = c->bounds();
        else
            b.Encapsulate(c->bounds());
        any = true;
    }
    // Dividing each side by the cube root of the count splits the volume evenly: 8 pieces give k =
    // 0.5, so a 2 m cube yields 1 m shards. The max keeps a count of 0 from dividing by zero.
    float k = 1.0f / std::cbrt(static_cast<float>(std::max(1, pieces)));
    return {MeshFactory::Box(b.size() * k), nullptr, b.center, Vec3::One()};
}

Vec3 RandomInUnitBox(Random& rnd) {
    return {rnd.Range(-1.0f, 1.0f), rnd.Range(-1.0f, 1.0f), rnd.Range(-1.0f, 1.0f)};
}

}  // namespace

std::vector<Ref<GameObject>> MeshExploder::Explode() {
    if (exploded_) return {};
    onExplode.Invoke();
    return Explode(gameObject(), settings);
}

std::vector<Ref<GameObject>> MeshExploder::Explode(GameObject& go) {
    if (auto* e = go.GetComponent<MeshExploder>()) return e->Explode();
    return Explode(go, ExplosionSettings{});
}

std::vector<Ref<GameObject>> MeshExploder::Explode(GameObject& go, const ExplosionSettings& s) {
    if (!go.activeInHierarchy() || go.IsDestroyPending()) return {};
    if (auto* e = go.GetComponent<MeshExploder>()) {
        if (e->exploded_) return {};
        e->exploded_ = true;
    }
    Application& app = Application::Current();
    Random& rnd = app.random();
    std::vector<Source> sources = CollectSources(go);
    bool shards = sources.empty();
    if (shards) sources.push_back(ShardSource(go, s.pieces));
    // The throw centre averages the object's pivot with all source centres, hence the +1: a pivot
    // at height 0 and one mesh at height 1 give 0.5.
    Vec3 centre = go.transform().position();
    for (const Source& src : sources) centre += src.position;
    centre = centre / static_cast<float>(sources.size() + 1);

    std::vector<Ref<GameObject>> out;
    Scene& scene = go.scene();
    for (int i = 0; i < s.pieces; ++i) {
        // Sources are dealt out in turn, so 8 pieces over 3 sources go 3, 3 and 2. With more
        // sources than pieces, the later sources get none.
        const Source& src = sources[static_cast<size_t>(i) % sources.size()];
        GameObject* piece = scene.CreateObject(go.name() + " piece");
        piece->SetLayer(s.pieceLayer >= 0 ? s.pieceLayer : go.layer());
        Vec3 half = src.mesh->bounds().extents;
        // Pieces start within half the source's extents of its centre, so they are spread out but
        // still inside its bounds.
        Vec3 jitter = Scale(RandomInUnitBox(rnd), Scale(half, src.scale) * 0.5f);
        Transform& t = piece->transform();
        t.SetPosition(src.position + jitter);
        t.SetRotation(Quat::Euler(rnd.Range(0.0f, 360.0f), rnd.Range(0.0f, 360.0f), 0));
        // Shard boxes were already cut to size in ShardSource, so pieceScale applies to mesh
        // copies only.
        t.SetLocalScale(shards ? Vec3::One() : src.scale * s.pieceScale);
        piece->AddComponent<MeshRenderer>(src.mesh, src.material);
        auto* box = piece->AddComponent<BoxCollider>();
        box->SetCenter(src.mesh->bounds().center);
        box->SetSize(src.mesh->bounds().size());
        auto* rb = piece->AddComponent<Rigidbody>();
        rb->SetMass(s.pieceMass);
        // The bias is added to a unit vector and the sum normalized again, so it tilts the throw
        // without changing its speed. At 0.6 a level direction rises by about 31 degrees, and a
        // speed of 5 still varies between 3.5 and 6.5.
        Vec3 dir = (t.position() - centre).Normalized() + Vec3::Up() * s.upwardBias;
        rb->SetVelocity(dir.Normalized() * (s.speed * rnd.Range(0.7f, 1.3f)));
        rb->SetAngularVelocity(RandomInUnitBox(rnd) * 6.0f);
        Destroy(piece, s.lifetime);
        out.emplace_back(piece);
    }
    // Deactivating comes after the loop, which still reads the object's name and layer. With
    // destroySource off the object stays inactive, so another call returns at the first check.
    go.SetActive(false);
    if (s.destroySource) Destroy(&go);
    return out;
}

}  // namespace eng
