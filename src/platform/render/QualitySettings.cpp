#include "platform/render/QualitySettings.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/core/Application.h"

namespace eng {
namespace {

struct QualityState {
    std::vector<QualityLevel> levels = QualitySettings::DefaultLevels();
    int current = static_cast<int>(levels.size()) - 1;
};

QualityState& State() {
    if (Application* app = Application::TryCurrent()) return app->Global<QualityState>();
    static QualityState detached;
    return detached;
}

}  // namespace

std::vector<QualityLevel> QualitySettings::DefaultLevels() {
    auto level = [](const char* name, ShadowQuality sh, float dist, int res, int aa, float lod,
                    int budget, float scale, float minPixels, int textureEvery) {
        QualityLevel q;
        q.name = name;
        q.shadows = sh;
        q.shadowDistance = dist;
        q.shadowResolution = res;
        q.antiAliasing = aa;
        q.lodBias = lod;
        q.particleBudget = budget;
        q.renderScale = scale;
        q.minPixelSize = minPixels;
        q.textureCameraInterval = textureEvery;
        q.pixelLightCount = sh == ShadowQuality::Disable ? 0 : 2;
        q.textureLimit = scale < 0.8f ? 1 : 0;
        q.softParticles = aa >= 4;
        return q;
    };
    std::vector<QualityLevel> levels{
        level("Very Low", ShadowQuality::Disable, 0, 256, 0, 0.3f, 64, 0.6f, 4, 3),
        level("Low", ShadowQuality::Disable, 15, 512, 0, 0.4f, 128, 0.75f, 3, 2),
        level("Medium", ShadowQuality::HardOnly, 25, 512, 0, 0.7f, 256, 0.85f, 2, 1),
        level("High", ShadowQuality::HardOnly, 40, 1024, 2, 1.0f, 512, 1.0f, 0, 1),
        level("Very High", ShadowQuality::All, 70, 2048, 2, 1.5f, 1000, 1.0f, 0, 1),
        level("Ultra", ShadowQuality::All, 120, 2048, 4, 2.0f, 2000, 1.0f, 0, 1),
        level("Cinematic", ShadowQuality::All, 150, 4096, 8, 2.0f, 4000, 1.0f, 0, 1),
    };
    // The two lowest levels are for software rasterisers (a first start on one stores "Low").
    // Lit per vertex, their pixels are cheap, so they draw at the window's full size: a
    // scaled-down view costs a full-screen copy and, in the middle of the frame, a wait for
    // the rasteriser's threads, more than the pixels save. They still differ in how far and
    // how small dressing is drawn and how often the minimap is. A software rasteriser submits
    // every triangle on the game's own thread, so models small on screen draw coarse meshes.
    for (int i : {0, 1}) {
        levels[i].perPixelLighting = false;
        levels[i].renderScale = 1;
    }
    levels[0].coarseMeshPixels = 64;
    levels[1].coarseMeshPixels = 40;
    return levels;
}

int QualitySettings::GetQualityLevel() {
    return State().current;
}

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    QualityState& s = State();
    int last = static_cast<int>(s.levels.size()) - 1;
    if (index < 0 || index > last)
        spdlog::warn("quality level {} is outside 0..{}; using {}", index, last,
                     std::clamp(index, 0, last));
    s.current = std::clamp(index, 0, last);
}

std::vector<std::string> QualitySettings::names() {
    std::vector<std::string> out;
    for (const QualityLevel& q : State().levels) out.push_back(q.name);
    return out;
}

const QualityLevel& QualitySettings::current() {
    QualityState& s = State();
    return s.levels[static_cast<size_t>(s.current)];
}

void QualitySettings::SetLevels(std::vector<QualityLevel> levels) {
    if (levels.empty()) {
        spdlog::error("a quality table needs at least one level; keeping the old one");
        return;
    }
    QualityState& s = State();
    s.levels = std::move(levels);
    s.current = std::clamp(s.current, 0, static_cast<int>(s.levels.size()) - 1);
}

}  // namespace eng
