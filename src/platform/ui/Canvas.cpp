/*
 * Keeps a per-application list of enabled canvases and derives the draw order from it. OnEnable
 * adds a canvas with a fresh order number, OnDisable removes it, and RootCanvasesInDrawOrder
 * filters and sorts the list on each call.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/input/Screen.h"
#include "platform/ui/CanvasScaler.h"

namespace eng {
namespace {
// The enabled canvases of one application, so layout need not scan every object.
struct CanvasRegistry {
    std::vector<Ref<Canvas>> canvases;
    uint64_t nextOrder = 1;
};
}  // namespace

float Canvas::scaleFactor() const {
    const auto* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->ScaleFactor() : 1.0f;
}

// Does not check whether the ancestor's canvas is enabled.
bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject().parentObject(); p; p = p->parentObject())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::OnEnable() {
    auto& reg = App().Global<CanvasRegistry>();
    // Enabling again takes a new number, so the canvas moves on top of others with the same
    // sortingOrder.
    enableOrder_ = reg.nextOrder++;
    reg.canvases.push_back(this);
}

void Canvas::OnDisable() {
    auto& reg = App().Global<CanvasRegistry>();
    // Also drops references whose canvas is gone.
    std::erase_if(reg.canvases, [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder(Application& app) {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& r : app.Global<CanvasRegistry>().canvases)
        if (Canvas* c = r.Get(); c && c->isActiveAndEnabled() && c->isRootCanvas())
            out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        // Canvases with (sortingOrder, enableOrder) of (1, 1), (0, 3) and (0, 2) come out as (0,
        // 2), (0, 3), (1, 1).
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
        return a->enableOrder_ < b->enableOrder_;
    });
    return out;
}

}  // namespace eng
