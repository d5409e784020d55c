#include "scenes/art/BipedRig.h"

#include <cmath>

void BipedRig::Animate(const Motion& m) {
    const float bob = std::fabs(std::sin(m.phase)) * 0.05f * m.walk;
    const float breathe = std::sin(m.time * 1.7f) * 1.5f * (1 - m.dead);
    hips.Set({swimPitch * m.swim * (1 - m.dead), std::sin(m.phase) * 6 * m.walk, 0}, {0, bob, 0});
    spine.Set({breathe + 6 * m.walk - 15 * m.held, 0, std::sin(m.time * 9) * 8 * m.held});
    // Swimmers keep the face up out of the water.
    head.Set({-35 * m.swim - 10 * m.held, std::sin(m.time * 0.8f) * 10 * (1 - m.walk), 0});
    AnimateArms(m);
    AnimateLegs(m);
}

void BipedRig::AnimateArms(const Motion& m) {
    for (const Limb& arm : arms) {
        const float opposite = arm.side > 0 ? 0.0f : eng::kPi;
        if (wings) {
            const float flap = (15 + 50 * std::max(m.walk, m.held)) *
                               (0.5f + 0.5f * std::sin(m.time * (6 + 16 * m.held) + opposite));
            arm.upper.Set({0, 0, arm.side * flap * (1 - m.dead)});
            continue;
        }
        const float walk = std::sin(m.phase + eng::kPi - opposite) * 35 * m.walk;
        // Front crawl: each arm turns over in a full circle, half a turn behind the other.
        const float stroke =
            std::fmod(m.phase * eng::kRad2Deg + (arm.side > 0 ? 0 : 180), 360.0f) - 180;
        const float flail = -150 + std::sin(m.time * 12 + opposite) * 30;
        const float swing = walk * (1 - m.swim) + stroke * m.swim * (1 - m.held);
        arm.upper.Set({swing * (1 - m.held) + flail * m.held, 0, arm.side * 8 * (1 - m.swim)});
        arm.lower.Set({-20 * m.walk - 25 * m.held, 0, 0});
    }
}

void BipedRig::AnimateLegs(const Motion& m) {
    for (const Limb& leg : legs) {
        const float offset = leg.side > 0 ? 0.0f : eng::kPi;
        const float p = m.phase + offset;
        const float flutter = std::sin(m.time * 9 + offset) * 18 * m.swim;
        const float kick = std::sin(m.time * 11 + offset) * 35 * m.held;
        const float swing = -std::sin(p) * 35 * m.walk * (1 - m.swim);
        leg.upper.Set({swing + flutter + kick, 0, 0});
        const float bend = (0.5f + 0.5f * std::sin(p)) * 50 * m.walk * (1 - m.swim);
        leg.lower.Set({bend + 20 * m.held, 0, 0});
    }
}
