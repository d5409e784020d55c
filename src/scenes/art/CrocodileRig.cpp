#include "scenes/art/CrocodileRig.h"

#include <cmath>

#include "platform/render/Renderer.h"
#include "scenes/art/CrocodileSkins.h"

void CrocodileRig::SetSkin(int number) {
    const std::vector<CrocodileSkin>& skins = CrocodileSkins();
    if (number < 0 || number >= static_cast<int>(skins.size())) return;
    const CrocodileSkin& s = skins[static_cast<size_t>(number)];
    for (const SkinPart& p : skinParts)
        if (eng::Renderer* r = p.renderer.Get()) r->SetSharedMaterial(s.Material(p.role));
    skin_ = number;
}

void CrocodileRig::Animate(const Motion& m) {
    const float still = 1 - m.dead;
    // The body snakes with the gait; the head turns against it to stay on course.
    const float sway = std::sin(m.phase) * (5 * m.walk + 3 * m.swim) * still;
    body.Set({0, sway, std::sin(m.phase * 2) * 1.5f * m.walk});
    neck.Set({0, -sway * 0.6f, 0});
    head.Set({-jawOpen() * 12, -sway * 0.4f, 0});

    const float amp = (5 + 12 * m.walk + 18 * m.swim + 25 * m.held) * (1 - 0.8f * m.dead);
    const float freq = 1.3f + 2.0f * m.walk + 1.7f * m.swim + 5 * m.held;
    for (size_t i = 0; i < tail.size(); ++i) {
        const float k = static_cast<float>(i);
        const float yaw = amp * (0.5f + 0.2f * k) * std::sin(m.time * freq - k * 0.7f);
        // Held in a jaw, the tail curls up.
        tail[i].Set({8 * m.held, yaw, 0});
    }
    AnimateLegs(m);
}

void CrocodileRig::AnimateLegs(const Motion& m) {
    for (const Leg& leg : legs) {
        const float p = m.phase + leg.phase;
        const float swing = std::sin(p) * 32 * m.walk;
        const float lift = std::max(0.0f, std::cos(p)) * 30 * m.walk;
        // Swimming folds the legs back along the flanks; flailing kicks them fast.
        const float fold = m.swim * (leg.front ? 70 : 85);
        const float kick = std::sin(m.time * 14 + leg.phase) * 35 * m.held;
        // Dead, the legs stiffen under the body, so on its side they stick out sideways.
        const float tuck = m.dead * 45;
        leg.hip.Set({swing + fold + kick, 0, leg.side * (lift * 0.6f - tuck)});
        leg.knee.Set({-lift * 0.8f - m.swim * 20, 0, 0});
    }
}
