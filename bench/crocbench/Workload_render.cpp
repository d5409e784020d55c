// Rendering workloads: N four-legged models of a few kinds (a handful of parts each) wander
// over a terrain under a shadow-casting sun, drawn through the GL renderer. "render" draws
// into a hidden window's offscreen target; "render_window" also presents to a visible
// window each frame (run it under xvfb-run without a display). Both wait for the GPU at the
// end of each frame, so ms_per_frame includes the drawing. The quality level is 3 ("High":
// 1024 shadow map, 2x multisampling) unless CROCBENCH_QUALITY says otherwise.
// CROCBENCH_SCREENSHOT=FILE saves the last frame as a PNG, to see what was measured.
#if CROC_WITH_SDL
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "Workload.h"
#include "platform/backend/sdl/GlRenderer.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/core/Component.h"
#include "platform/core/EngineModule.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace {

using namespace eng;

constexpr float kHalfField = 60.0f;

// The GL side of a run: made in setup, released when the figures are read.
struct Gpu {
    std::unique_ptr<SdlWindow> window;
    std::shared_ptr<GlRenderer> renderer;
};
Gpu& TheGpu() {
    static Gpu gpu;
    return gpu;
}

// Presents each drawn frame; added after the renderer's hook, so it runs after the drawing.
struct Presenter : EngineModule {
    void EndOfFrame() override {
        Gpu& g = TheGpu();
        if (g.renderer && g.window) g.renderer->Present(*g.window);
    }
};

// Walks straight, turns now and then, turns back at the field's edge, swings its legs.
struct Wander : Component {
    float speed = 2;
    float turnIn = 0;
    float phase = 0;
    Transform* legs[4] = {};
    void Update() override {
        float dt = App().time().deltaTime();
        auto& rnd = App().random();
        if ((turnIn -= dt) <= 0) {
            transform().Rotate({0, rnd.Range(-90.0f, 90.0f), 0});
            turnIn = rnd.Range(1.0f, 4.0f);
        }
        Vec3 p = transform().position() + transform().forward() * (speed * dt);
        if (std::fabs(p.x) > kHalfField || std::fabs(p.z) > kHalfField) {
            transform().Rotate({0, 180, 0});
            p = transform().position();
        }
        transform().SetPosition(p);
        phase += dt * speed * 3.0f;
        for (int i = 0; i < 4; ++i)
            if (legs[i])
                legs[i]->SetLocalRotation(
                    Quat::Euler(std::sin(phase + (i % 2 ? 3.14f : 0.0f)) * 30.0f, 0, 0));
    }
};

// The shapes of one kind of model, shared by every model of that kind (so they batch).
struct Kind {
    MeshPtr body, head, leg, tail;
    Vec3 bodySize;
    float legLength;
};

std::vector<Kind> MakeKinds() {
    std::vector<Kind> kinds;
    auto kind = [&](Vec3 body, float headR, float legLength, float legR) {
        Kind k;
        k.bodySize = body;
        k.legLength = legLength;
        k.body = MeshFactory::Capsule(body.x * 0.5f, body.z, 12, 4);
        k.head = MeshFactory::Sphere(headR, 12, 8);
        k.leg = MeshFactory::Cylinder(legR, legLength, 8);
        k.tail = MeshFactory::Cone(legR * 1.5f, body.z * 0.4f, 8);
        kinds.push_back(k);
    };
    kind({0.8f, 0.8f, 1.8f}, 0.35f, 0.9f, 0.09f);  // long-legged grazer
    kind({1.1f, 1.0f, 2.2f}, 0.45f, 0.6f, 0.16f);  // heavy, short legs
    kind({0.5f, 0.5f, 1.0f}, 0.25f, 0.4f, 0.06f);  // small runner
    return kinds;
}

void BuildModel(Scene& scene, const Kind& k, const MaterialPtr& skin, Random& rnd) {
    GameObject* root = scene.CreateObject("model");
    root->transform().SetPosition(
        {rnd.Range(-kHalfField, kHalfField), 0, rnd.Range(-kHalfField, kHalfField)});
    root->transform().SetRotation(Quat::Euler(0, rnd.Range(0.0f, 360.0f), 0));
    ModelBuilder mb(*root, skin);
    const float bodyY = k.legLength + k.bodySize.y * 0.4f;
    Transform& body = mb.Bone("Body", nullptr, {0, bodyY, 0});
    mb.Part(body, k.body, {}, {90, 0, 0});
    Transform& head = mb.Bone("Head", &body, {0, k.bodySize.y * 0.4f, k.bodySize.z * 0.55f});
    mb.Part(head, k.head);
    Transform& tail = mb.Bone("Tail", &body, {0, 0.1f, -k.bodySize.z * 0.55f}, {-60, 0, 0});
    mb.Part(tail, k.tail, {0, 0, 0}, {-90, 0, 0});
    auto* w = root->AddComponent<Wander>();
    w->speed = rnd.Range(1.0f, 3.0f);
    for (int i = 0; i < 4; ++i) {
        Vec3 at{(i % 2 ? 0.5f : -0.5f) * k.bodySize.x * 0.7f, -k.bodySize.y * 0.3f,
                (i < 2 ? 0.35f : -0.35f) * k.bodySize.z};
        Transform& leg = mb.Bone("Leg" + std::to_string(i), &body, at);
        mb.Part(leg, k.leg, {0, -k.legLength * 0.5f, 0});
        w->legs[i] = &leg;
    }
    mb.renderer().SetColorOverride(
        Color(rnd.Range(0.4f, 0.9f), rnd.Range(0.3f, 0.7f), rnd.Range(0.2f, 0.5f)));
}

void BuildStage(Scene& scene) {
    GameObject* cam = scene.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    auto* c = cam->AddComponent<Camera>();
    c->farClipPlane = 400;
    // At the field's edge, low, looking across it as a game camera would: nearly every model
    // is in view, the near ones inside the shadow distance.
    cam->transform().SetPosition({0, 9, -kHalfField - 8});
    cam->transform().SetRotation(Quat::Euler(12, 0, 0));
    GameObject* sun = scene.CreateObject("Sun");
    auto* light = sun->AddComponent<Light>();
    light->shadows = LightShadows::Soft;
    sun->transform().SetRotation(Quat::Euler(50, -30, 0));
    RenderSettings& rs = RenderSettings::Current();
    rs.fog = true;
    rs.fogMode = FogMode::Linear;
    rs.fogStartDistance = 80;
    rs.fogEndDistance = 300;
    auto ground = std::make_shared<Material>("Standard");
    ground->color = Color(0.45f, 0.6f, 0.3f);
    ground->mainTexture = "grass";
    GameObject* g = scene.CreateObject("Ground");
    g->AddComponent<MeshRenderer>(
        MeshFactory::Terrain(
            2 * kHalfField + 20, 2 * kHalfField + 20, 64, 64,
            [](float x, float z) { return 0.6f * std::sin(x * 0.1f) * std::cos(z * 0.13f); }),
        ground);
    g->transform().SetPosition({-kHalfField - 10, -0.3f, -kHalfField - 10});
}

void Setup(bench::WorkloadContext& ctx, bool visible) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowConfig cfg;
    cfg.title = "crocbench";
    cfg.hidden = !visible;
    cfg.vsync = false;
    std::string error;
    Gpu& gpu = TheGpu();
    gpu.window = SdlWindow::Open(cfg, &error);
    if (!gpu.window) {
        spdlog::error("render workload: {}", error);
        std::exit(2);
    }
    int w = 0, h = 0;
    gpu.window->DrawableSize(&w, &h);
    gpu.renderer = std::make_shared<GlRenderer>(gpu.window->gles());
    gpu.renderer->SetSurfaceSize(w, h);
    gpu.renderer->SetFinishEachFrame(true);
    GlRenderer::Attach(ctx.app, gpu.renderer);
    const char* quality = std::getenv("CROCBENCH_QUALITY");
    QualitySettings::SetQualityLevel(quality ? std::atoi(quality) : 3);
    if (visible) ctx.app.AddModule<Presenter>();

    Scene& scene = *ctx.app.scenes().activeScene();
    BuildStage(scene);
    std::vector<Kind> kinds = MakeKinds();
    auto skin = std::make_shared<Material>("Standard");
    for (int i = 0; i < ctx.objects; ++i)
        BuildModel(scene, kinds[static_cast<size_t>(i) % kinds.size()], skin, ctx.app.random());
}

std::string Figures(bench::WorkloadContext&) {
    Gpu& gpu = TheGpu();
    std::string out = fmt::format(" draw_calls={} batches={} quality={} driver={}",
                                  gpu.renderer->drawCalls(), gpu.renderer->batches(),
                                  QualitySettings::GetQualityLevel(), SdlWindow::VideoDriver());
    if (const char* file = std::getenv("CROCBENCH_SCREENSHOT")) {
        std::string error;
        if (!gpu.renderer->SaveScreenshot(file, &error)) spdlog::error("{}", error);
    }
    // Released here, while the context is certainly alive, not at process exit.
    gpu.renderer.reset();
    gpu.window.reset();
    return out;
}

bench::Register render({"render", [](bench::WorkloadContext& c) { Setup(c, false); }, Figures});
bench::Register renderWindow({"render_window", [](bench::WorkloadContext& c) { Setup(c, true); },
                              Figures});

}  // namespace
#endif
