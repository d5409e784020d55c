/*
 * Works out a full pose from the current Motion alone, with no state carried between calls. Walk,
 * swim, held and dead act as weights on sine waves, which are summed into the angles of body,
 * neck, head, tail and legs.
 */
#include "scenes/art/QuadrupedRig.h"

#include <cmath>

void QuadrupedRig::Animate(const Motion& m) {
    const float alive = 1 - m.dead;
    const float bob = std::fabs(std::sin(m.phase)) * 0.04f * m.walk;
    const float beat = fish ? 1.0f : m.walk;
    const float undulate = fish ? std::sin(m.time * (5 + 6 * m.walk)) * 8 * alive : 0.0f;
    body.Set({std::sin(m.phase * 2) * 2 * m.walk, undulate, std::sin(m.time * 10) * 10 * m.held},
             {0, bob, 0});
    neck.Set({-20 * m.swim - 15 * m.held, std::sin(m.time * 0.9f) * 8 * (1 - m.walk) * alive, 0});
    head.Set({std::sin(m.phase * 2) * 5 * m.walk - 10 * m.swim, -undulate * 0.5f, 0});

    const float wag = (tailWag + 14 * beat + 20 * m.held) * alive;
    const float freq = 3 + 7 * beat + 6 * m.held;
    // Each joint lags the one before it by one radian and swings wider, so a wave runs to the tip:
    // with wag at 10 the first three joints reach 6, 9 and 12 degrees.
    for (size_t i = 0; i < tail.size(); ++i) {
        const float k = static_cast<float>(i);
        tail[i].Set(
            {-10 * m.held * alive, wag * (0.6f + 0.3f * k) * std::sin(m.time * freq - k), 0});
    }
    for (const Leg& leg : legs) {
        const float p = m.phase + leg.phase;
        const float paddle = std::sin(m.time * 9 + leg.phase) * 30 * m.swim;
        const float kick = std::sin(m.time * 13 + leg.phase) * 40 * m.held;
        leg.hip.Set({std::sin(p) * legSwing * m.walk * (1 - m.swim) + paddle + kick, 0, 0});
        // The knee bends only while the cosine is positive, which is while the stride carries the
        // hip towards its positive end.
        const float lift = std::max(0.0f, std::cos(p)) * 45 * m.walk;
        leg.knee.Set({-lift - 20 * m.swim * alive, 0, 0});
    }
}
