#pragma once
// A headless application with one empty scene and a stage object to build models under.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace arttest {

using namespace eng;

struct ArtScene : ::testing::Test {
    Application app;
    Scene* scene = nullptr;
    Transform* stage = nullptr;

    void SetUp() override {
        app.scenes().Register({"Test", [](Scene&) {}});
        app.scenes().LoadSceneNow(0);
        scene = app.scenes().activeScene();
        stage = &scene->CreateObject("Stage")->transform();
    }
    void RunFor(double seconds) {
        double end = app.time().realtimeSinceStartup + seconds - 1e-9;
        while (app.time().realtimeSinceStartup < end) app.Step();
    }
};

inline std::vector<MeshRenderer*> Renderers(const GameObject& root) {
    return root.GetComponentsInChildren<MeshRenderer>(true);
}

inline std::set<const Mesh*> Meshes(const GameObject& root) {
    std::set<const Mesh*> out;
    for (MeshRenderer* r : Renderers(root)) out.insert(r->mesh.get());
    return out;
}

/// Distinct (mesh, material) pairs: the draw batches the model needs at most.
inline size_t BatchPairs(const std::vector<MeshRenderer*>& renderers) {
    std::set<std::pair<uint64_t, uint64_t>> pairs;
    for (MeshRenderer* r : renderers)
        if (r->mesh && r->sharedMaterial())
            pairs.insert({r->mesh->id(), r->sharedMaterial()->id()});
    return pairs.size();
}

/// The lowest world-space vertex height of everything the model draws.
inline float LowestPoint(const GameObject& root) {
    float low = std::numeric_limits<float>::max();
    for (MeshRenderer* r : Renderers(root)) {
        if (!r->gameObject().activeInHierarchy()) continue;
        const Mat4 m = r->transform().localToWorldMatrix();
        for (const Vec3& v : r->mesh->vertices) low = std::min(low, m.MultiplyPoint(v).y);
    }
    return low;
}

}  // namespace arttest
