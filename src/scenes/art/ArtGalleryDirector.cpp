/*
 * Derives jaw and water motion from absolute time and spinner turns from the frame delta, and
 * restarts the one-shot effects after 1.6 accumulated seconds.
 */
#include "scenes/art/ArtGalleryDirector.h"

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/art/ProceduralRig.h"

void ArtGalleryDirector::Update() {
    const eng::Time& t = App().time();
    const float now = static_cast<float>(t.time), dt = t.deltaTime();
    // Maps the sine to 0..1: at 2 s the angle is 7.86, about 2.5 pi, so bite is near 1.
    for (const auto& ref : biters)
        if (ProceduralRig* rig = ref.Get()) rig->bite = 0.5f + 0.5f * std::sin(now * biteRate);
    for (const auto& ref : spinners)
        if (eng::Transform* s = ref.Get()) s->Rotate({0, 120 * dt, 0});
    if (water) water->mainTextureOffset = {0, -now * 0.05f};
    replay_ += dt;
    if (replay_ < 1.6f) return;
    replay_ = 0;
    for (const auto& ref : oneShots)
        if (eng::ParticleSystem* ps = ref.Get()) {
            ps->Stop();
            ps->Play();
        }
}
