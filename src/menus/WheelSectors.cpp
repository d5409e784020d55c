/*
 * Places prize tiles around a turning wheel by moving their anchored positions, leaving their own
 * rotation alone.
 */
#include "menus/WheelSectors.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

eng::Vec2 WheelSectors::PositionOf(float angle, float wheelDegrees, float radius) {
    constexpr float kRadians = 3.14159265358979f / 180.0f;
    float a = (angle + wheelDegrees) * kRadians;
    // Angle 0 is straight up and growing angles go left. A tile at 60 with the wheel at -60, or
    // equally at 300, lands at (0, radius).
    return {-radius * std::sin(a), radius * std::cos(a)};
}

void WheelSectors::LateUpdate() {
    eng::GameObject* w = wheel.Get();
    if (!w) return;
    float turned = w->transform().localEulerAngles().z;
    for (const Tile& t : tiles)
        if (eng::GameObject* go = t.tile.Get())
            if (auto* rt = go->GetComponent<eng::RectTransform>())
                rt->SetAnchoredPosition(PositionOf(t.angle, turned, radius));
}
