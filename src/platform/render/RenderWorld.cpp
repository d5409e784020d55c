/*
 * Each enabled renderer, camera, light and particle system sits in a list here, and Collect()
 * turns those lists into one RenderFrame. It copies the settings and lights, has every renderer
 * list its meshes once, then builds a view per camera by culling, batching and sorting that shared
 * list. The scratch vectors are reused by all views, so gathering must come before the views and
 * the views are built one after another. Covered views are marked last, since that needs the whole
 * list in draw order. Along the way the renderers' visible_ flags are cleared and set again.
 */
#include "platform/render/RenderWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"

namespace eng {
namespace {

template <class T>
void EraseRef(std::vector<Ref<T>>& list, const T& obj) {
    std::erase_if(list, [&](const Ref<T>& r) { return r.Id() == obj.Id(); });
}

template <class T>
void AddRef(std::vector<Ref<T>>& list, T& obj) {
    // Erasing first keeps one entry per object even if it is added twice; the repeated add moves
    // it to the end.
    EraseRef(list, obj);
    list.push_back(Ref<T>(obj));
}

// The coarse copies of meshes no longer alive are let go this often.
constexpr long kSweepEveryCollections = 600;

Vec3 Translation(const Mat4& m) {
    // The matrix is stored by columns, so elements 12 to 14 hold the translation.
    return {m.m[12], m.m[13], m.m[14]};
}

}  // namespace

bool RenderWorld::OutOfDetail(const Renderer& r, const Bounds& b, const Camera& cam) {
    const QualityLevel& q = QualitySettings::current();
    // Distance culling applies to perspective views (orthographic maps show everything).
    if (!cam.orthographic && r.cullDistance > 0 && q.lodBias > 0) {
        // The distance is measured to the centre of the box and compared squared, which saves a
        // root. With cullDistance 100 and lodBias 0.5 the reach is 50, so a box 60 metres away is
        // left out (3600 > 2500).
        const Vec3 d = b.center - cam.transform().position();
        const float reach = r.cullDistance * q.lodBias;
        if (Dot(d, d) > reach * reach) return true;
    }
    return q.minPixelSize > 0 && PixelsAcross(b, cam) < q.minPixelSize;
}

float RenderWorld::PixelsAcross(const Bounds& b, const Camera& cam) {
    // The box's diameter in pixels of the camera's full height.
    const float diameter = 2 * b.extents.Length();
    const auto height = static_cast<float>(cam.pixelHeight());
    // The orthographic size is half the view's height in metres: at size 50 and 200 pixels a metre
    // covers 2 pixels, so a diameter of 6 gives 12.
    if (cam.orthographic) return diameter * height / (2 * std::max(cam.orthographicSize, 1e-3f));
    const Vec3 d = b.center - cam.transform().position();
    const float distance = std::sqrt(Dot(d, d));
    // Within one diameter of the centre the result is infinite, so no pixel threshold can drop or
    // coarsen something this close. It also keeps a zero distance out of the division below.
    if (distance <= diameter) return std::numeric_limits<float>::infinity();
    // The focal length in pixels is what one metre covers at a distance of one metre. A 90 degree
    // view 1000 pixels high gives 500, so a diameter of 2 at 100 metres covers 10 pixels.
    const float focal = height / (2 * std::tan(cam.fieldOfView * 0.5f * kDeg2Rad));
    return diameter * focal / distance;
}

RenderWorld::RenderWorld() : defaultMaterial_(std::make_shared<Material>("Standard")) {
    defaultMaterial_->name = "Default-Material";
}

RenderWorld& RenderWorld::Of(Application& app) {
    if (RenderWorld* w = app.GetModule<RenderWorld>()) return *w;
    return app.AddModule<RenderWorld>();
}

// ---- registration ------------------------------------------------------------------------

void RenderWorld::Add(Renderer& r) {
    // The slot doubles as the registered flag: -1 means not in the list, so a second Add or Remove
    // does nothing.
    if (r.worldSlot_ >= 0) return;
    r.worldSlot_ = static_cast<int>(renderers_.size());
    renderers_.push_back(Ref<Renderer>(r));
}

void RenderWorld::Remove(Renderer& r) {
    if (r.worldSlot_ < 0) return;
    auto slot = static_cast<size_t>(r.worldSlot_);
    // Swap-remove: the moved renderer learns its new slot.
    renderers_[slot] = renderers_.back();
    renderers_.pop_back();
    // If the removed renderer was the last one, slot now equals the size and nothing has moved.
    // Otherwise the moved renderer must get its new index, or its own Remove would later take out
    // the wrong entry.
    if (slot < renderers_.size())
        if (Renderer* moved = renderers_[slot].Get()) moved->worldSlot_ = static_cast<int>(slot);
    r.worldSlot_ = -1;
}

uint64_t RenderWorld::Add(Camera& c) {
    AddRef(cameras_, c);
    // The counter only grows, so a camera added again gets a new, later place among cameras of
    // equal depth.
    return ++cameraOrder_;
}
void RenderWorld::Remove(Camera& c) {
    EraseRef(cameras_, c);
}
void RenderWorld::Add(Light& l) {
    AddRef(lights_, l);
}
void RenderWorld::Remove(Light& l) {
    EraseRef(lights_, l);
}
void RenderWorld::Add(ParticleSystem& p) {
    AddRef(particleSystems_, p);
}
void RenderWorld::Remove(ParticleSystem& p) {
    EraseRef(particleSystems_, p);
}

// ---- cameras -----------------------------------------------------------------------------

std::vector<Camera*> RenderWorld::CamerasInDrawOrder() const {
    std::vector<Camera*> out;
    for (const Ref<Camera>& r : cameras_)
        if (Camera* c = r.Get(); c && c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->enableOrder() < b->enableOrder();
    });
    return out;
}

// A tagged camera wins over an untagged one of higher depth; among several tagged ones, the last
// in draw order wins.
Camera* RenderWorld::MainCamera() const {
    Camera *tagged = nullptr, *any = nullptr;
    for (Camera* c : CamerasInDrawOrder()) {
        // Draw order is ascending depth: the last one seen has the highest.
        any = c;
        if (c->CompareTag("MainCamera")) tagged = c;
    }
    return tagged ? tagged : any;
}

// ---- collection --------------------------------------------------------------------------

const RenderFrame& RenderWorld::frame() {
    Application* app = Application::TryCurrent();
    // Without an application there is no frame count to compare, so every call collects anew.
    if (!app || app->time().frameCount != collectedFrame_) Collect();
    return frame_;
}

bool RenderWorld::drawnRecently() const {
    Application* app = Application::TryCurrent();
    // The previous frame counts too, because code that runs before this frame is drawn still has
    // to rely on the last result. The initial collectedFrame_ of -2 makes this false at frame 0
    // until something is collected.
    return app && app->time().frameCount - collectedFrame_ <= 1;
}

void RenderWorld::OnSceneUnloading(Scene& scene) {
    // Lighting belongs to a scene: the next one starts from the defaults.
    Application* app = Application::TryCurrent();
    // Unloading a scene other than the active one leaves the settings alone.
    if (app && app->scenes().activeScene() == &scene) RenderSettings::Reset();
}

const MaterialPtr& RenderWorld::MaterialOf(const Renderer& r, size_t slot) const {
    // The empty list must be handled first, as size() - 1 would wrap around below. Slots past the
    // end use the last material: with two materials, slot 5 reads index 1.
    if (r.materials_.empty()) return defaultMaterial_;
    const MaterialPtr& m = r.materials_[std::min(slot, r.materials_.size() - 1)];
    return m ? m : defaultMaterial_;
}

void RenderWorld::GatherRenderers() {
    items_.clear();
    gathered_.clear();
    for (const Ref<Renderer>& ref : renderers_) {
        Renderer* r = ref.Get();
        if (!r) continue;
        // Cleared once per collection, before any view; each view can then only set it, so the
        // flag means seen by at least one camera.
        r->visible_ = false;
        size_t first = items_.size();
        r->CollectItems(items_);
        if (items_.size() == first) continue;
        Bounds b = items_[first].mesh->bounds().Transformed(items_[first].world);
        for (size_t i = first + 1; i < items_.size(); ++i)
            b.Encapsulate(items_[i].mesh->bounds().Transformed(items_[i].world));
        // Items are kept as an index range, because items_ may reallocate while later renderers
        // append to it.
        gathered_.push_back({r, first, items_.size(), b});
    }
}

void RenderWorld::Collect() {
    Application* app = Application::TryCurrent();
    frame_.frameCount = app ? app->time().frameCount : 0;
    collectedFrame_ = frame_.frameCount;
    if (++collections_ % kSweepEveryCollections == 0) coarse_.Sweep();
    frame_.settings = RenderSettings::Current();
    frame_.lights.clear();
    for (const Ref<Light>& ref : lights_) {
        const Light* l = ref.Get();
        if (!l || !l->isActiveAndEnabled()) continue;
        const Transform& t = l->transform();
        frame_.lights.push_back({l->type, t.position(), t.forward(), l->color, l->intensity,
                                 l->range, l->spotAngle, l->shadows, l->cullingMask});
    }
    GatherRenderers();
    std::vector<Camera*> cams = CamerasInDrawOrder();
    Camera* main = MainCamera();
    // Texture cameras skip frames at low quality levels; their textures keep the last picture.
    const long every = std::max(1, QualitySettings::current().textureCameraInterval);
    // With an interval of 3, texture cameras get a view at frames 0, 3 and 6. The main camera is
    // exempt even when it renders into a texture.
    std::erase_if(cams, [&](const Camera* c) {
        return c != main && !c->targetTexture.empty() && frame_.frameCount % every != 0;
    });
    frame_.views.clear();
    frame_.views.resize(cams.size());
    for (size_t i = 0; i < cams.size(); ++i)
        CollectView(*cams[i], cams[i] == main, frame_.views[i]);
    MarkCoveredViews();
}

void RenderWorld::MarkCoveredViews() {
    // Views draw in order: one that clears the whole screen hides every screen view before it.
    bool coveredFromHere = false;
    for (auto v = frame_.views.rbegin(); v != frame_.views.rend(); ++v) {
        // Views into textures neither hide screen views nor get hidden by them.
        if (!v->targetTexture.empty()) continue;
        // Set before this view's own test, so that a view never covers itself. Of three
        // full-screen views where only the second clears, the first is covered and the other two
        // are drawn.
        v->covered = coveredFromHere;
        const bool full = v->rect.x <= 0 && v->rect.y <= 0 && v->rect.x + v->rect.z >= 1 &&
                          v->rect.y + v->rect.w >= 1;
        const bool clears = v->clearFlags == CameraClearFlags::Skybox ||
                            v->clearFlags == CameraClearFlags::SolidColor;
        coveredFromHere = coveredFromHere || (full && clears);
    }
}

void RenderWorld::CollectView(const Camera& cam, bool isMain, CameraView& v) {
    const Transform& ct = cam.transform();
    v.camera = cam.gameObject().name();
    v.isMain = isMain;
    v.position = ct.position();
    v.rotation = ct.rotation();
    v.view = cam.worldToCameraMatrix();
    v.projection = cam.projectionMatrix();
    v.clearFlags = cam.clearFlags;
    v.background = cam.backgroundColor;
    v.rect = cam.rect;
    v.targetTexture = cam.targetTexture;
    v.pixelWidth = cam.pixelWidth();
    v.pixelHeight = cam.pixelHeight();

    // Built from projection times view, the frustum is in world space and can be tested against
    // the world boxes directly.
    const Frustum frustum = Frustum::FromMatrix(v.projection * v.view);
    const Vec3 eye = v.position, ahead = ct.forward();
    opaqueIndex_.clear();
    transparentItems_.clear();
    const float coarsePixels = QualitySettings::current().coarseMeshPixels;
    for (const Gathered& g : gathered_) {
        Renderer& r = *g.renderer;
        if (!cam.Sees(r.gameObject().layer()) || !frustum.Intersects(g.bounds) ||
            OutOfDetail(r, g.bounds, cam)) {
            ++v.culledRenderers;
            continue;
        }
        ++v.visibleRenderers;
        r.visible_ = true;
        const bool coarse = coarsePixels > 0 && PixelsAcross(g.bounds, cam) < coarsePixels;
        for (size_t i = g.firstItem; i < g.endItem; ++i) {
            const RenderItem& item = items_[i];
            const MaterialPtr& m = MaterialOf(r, item.materialIndex);
            // Depth is the distance of the item's origin along the viewing direction, not the
            // straight-line distance; it is negative for an origin behind the camera.
            float depth = Dot(Translation(item.world) - eye, ahead);
            if (m->isTransparent()) {
                transparentItems_.push_back(
                    {depth, m->renderQueue(), {item.mesh->id(), m->id()}, &item, m.get(), &r});
            } else {
                AddOpaque(v, coarse ? coarse_.Coarse(item.mesh) : item.mesh, item, m, r, depth);
            }
        }
    }
    // After this sort the positions in opaqueIndex_ no longer match, so nothing may be added to
    // the opaque list past this point.
    std::stable_sort(v.opaque.begin(), v.opaque.end(), [](const DrawBatch& a, const DrawBatch& b) {
        return a.renderQueue != b.renderQueue ? a.renderQueue < b.renderQueue : a.depth < b.depth;
    });
    BuildTransparent(v);
    CollectParticles(cam, v);
}

void RenderWorld::AddOpaque(CameraView& v, const MeshPtr& mesh, const RenderItem& item,
                            const MaterialPtr& m, Renderer& r, float depth) {
    // The key uses the mesh passed in, which may be a coarse copy, so near and far instances of
    // one model can land in different batches.
    BatchKey key{mesh->id(), m->id()};
    auto [it, added] = opaqueIndex_.try_emplace(key, v.opaque.size());
    if (added) {
        DrawBatch b;
        b.mesh = mesh;
        b.material = m;
        b.renderQueue = m->renderQueue();
        b.depth = depth;
        v.opaque.push_back(std::move(b));
    }
    DrawBatch& b = v.opaque[it->second];
    b.depth = std::min(b.depth, depth);
    // The shadow switches belong to the whole batch: one casting or receiving renderer turns them
    // on for all its instances.
    b.castShadows = b.castShadows || r.shadowCastingMode != ShadowCastingMode::Off;
    b.receiveShadows = b.receiveShadows || r.receiveShadows;
    b.instances.push_back({item.world, r.hasColorOverride() ? r.colorOverride() : m->color});
}

void RenderWorld::BuildTransparent(CameraView& v) {
    // Back to front over all instances; neighbours with the same mesh and material still
    // share a batch, so the order stays right and batching is kept where it is free.
    std::stable_sort(transparentItems_.begin(), transparentItems_.end(),
                     [](const TransparentItem& a, const TransparentItem& b) {
                         return a.queue != b.queue ? a.queue < b.queue : a.depth > b.depth;
                     });
    for (const TransparentItem& t : transparentItems_) {
        // Only the last batch is compared, never an earlier one. Sorted items with keys A, A, B, A
        // give three batches, as merging the last A into the first would draw it before B.
        if (v.transparent.empty() || !(BatchKey{v.transparent.back().mesh->id(),
                                                v.transparent.back().material->id()} == t.key)) {
            DrawBatch b;
            b.mesh = t.item->mesh;
            b.material = MaterialOf(*t.renderer, t.item->materialIndex);
            b.renderQueue = t.queue;
            b.transparent = true;
            // The first item of a batch is its farthest, so the depth needs no update later.
            b.depth = t.depth;
            v.transparent.push_back(std::move(b));
        }
        DrawBatch& b = v.transparent.back();
        b.castShadows = b.castShadows || t.renderer->shadowCastingMode != ShadowCastingMode::Off;
        b.receiveShadows = b.receiveShadows || t.renderer->receiveShadows;
        Color c = t.renderer->hasColorOverride() ? t.renderer->colorOverride() : t.material->color;
        b.instances.push_back({t.item->world, c});
    }
}

void RenderWorld::CollectParticles(const Camera& cam, CameraView& v) {
    const Vec3 eye = v.position, ahead = cam.transform().forward();
    const Frustum frustum = Frustum::FromMatrix(v.projection * v.view);
    for (const Ref<ParticleSystem>& ref : particleSystems_) {
        const ParticleSystem* ps = ref.Get();
        if (!ps || ps->particleCount() == 0 || !ps->isActiveAndEnabled()) continue;
        if (!cam.Sees(ps->gameObject().layer()) || !frustum.Intersects(ps->bounds())) continue;
        const bool local = ps->main.simulationSpace == ParticleSystemSimulationSpace::Local;
        // Particles simulated in local space are converted to world space here; the others already
        // are and are copied as they stand.
        const Mat4 toWorld = local ? ps->transform().localToWorldMatrix() : Mat4::Identity();
        ParticleDraw d;
        d.material = ps->material ? ps->material : defaultMaterial_;
        d.depth = Dot(ps->bounds().center - eye, ahead);
        d.positions.reserve(ps->particles().size());
        d.colors.reserve(ps->particles().size());
        d.sizes.reserve(ps->particles().size());
        for (const Particle& p : ps->particles()) {
            d.positions.push_back(local ? toWorld.MultiplyPoint(p.position) : p.position);
            d.colors.push_back(p.color);
            d.sizes.push_back(p.size);
        }
        v.particles.push_back(std::move(d));
    }
    // Particle systems are ordered only among themselves, by the centre of their bounds; the
    // material's render queue plays no part.
    std::stable_sort(
        v.particles.begin(), v.particles.end(),
        [](const ParticleDraw& a, const ParticleDraw& b) { return a.depth > b.depth; });
}

}  // namespace eng
