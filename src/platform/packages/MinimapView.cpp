/*
 * Each LateUpdate places the camera over the player, queries the MarkerRegistry around the player
 * and lays the results out as dots on the widget. Dots come from a pool that grows on demand and
 * is never shrunk; shown_ counts the slots in use, and the rest are deactivated. Without a player
 * the update stops at once and leaves everything as it was.
 */
#include "platform/packages/MinimapView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/packages/MarkerRegistry.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace eng {

// Creates the missing dots up to slot `i`. They are children anchored at the widget's middle, so
// an anchored position is simply the offset from the player.
Image& MinimapView::Dot(size_t i) {
    while (dots_.size() <= i) {
        GameObject* go = gameObject().scene().CreateObject("MinimapDot", &transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchorMin({0.5f, 0.5f});
        rt->SetAnchorMax({0.5f, 0.5f});
        rt->SetSizeDelta({dotSize, dotSize});
        auto* img = go->AddComponent<Image>("circle");
        img->SetRaycastTarget(false);
        dots_.push_back(Ref<Image>(*img));
    }
    return *dots_[i].Get();
}

void MinimapView::LateUpdate() {
    Transform* p = player.Get();
    if (!p) return;
    const float yaw = p->eulerAngles().y;
    // A map faded out (alpha 0) costs no drawing: its camera stops until it shows again.
    const CanvasGroup* group = GetComponentInParent<CanvasGroup>();
    const bool seen = !group || group->alpha() > 0;
    if (Camera* cam = camera.Get()) {
        if (cam->enabled() != seen) cam->SetEnabled(seen);
        // Straight down, the player's heading up the map.
        cam->orthographic = true;
        cam->orthographicSize = range;
        cam->transform().SetPosition(p->position() + Vec3{0, height, 0});
        cam->transform().SetRotation(Quat::Euler(90, yaw, 0));
        // The far plane reaches 50 below the player's own height, so ground lower than the player
        // is still drawn.
        cam->farClipPlane = height + 50;
    }
    auto* rt = GetComponent<RectTransform>();
    const float radius = rt ? std::min(rt->sizeDelta().x, rt->sizeDelta().y) * 0.5f : 100;
    std::vector<MarkerView> marks = MarkerRegistry::Get().Query(*p, range, true);
    shown_ = 0;
    for (const MarkerView& m : marks) {
        const MinimapMarker* marker = m.marker.Get();
        // shown_ is also the next pool slot and advances only for a marker that is drawn, so the
        // used slots stay contiguous from 0.
        if (!marker || shown_ >= maxDots || m.distance > range) continue;
        Image& dot = Dot(static_cast<size_t>(shown_++));
        dot.gameObject().SetActive(true);
        dot.SetColor(marker->color);
        // Scales the offset to widget units with an 8 % margin: for a radius of 100 and a range of
        // 45, an offset of 45 lands 92 from the middle.
        const Vec2 at = m.offset * (radius / range * 0.92f);
        dot.GetComponent<RectTransform>()->SetAnchoredPosition(at);
    }
    for (size_t i = static_cast<size_t>(shown_); i < dots_.size(); ++i)
        if (Image* d = dots_[i].Get()) d->gameObject().SetActive(false);
}

}  // namespace eng
