// Creatures that walk on the navigation mesh do not pass through the crocodile: one put in
// its body and sent through it ends up outside, and stays outside while it walks on.
#include <cmath>

#include "PlaySceneFixture.h"
#include "gameplay/AIShowForAttack.h"
#include "platform/nav/NavMeshAgent.h"

namespace {

eng::NavMeshAgent* AnyWalker(PlayScene& s) {
    for (const auto& go : s.app.scenes().activeScene()->objects())
        if (go->activeInHierarchy() && go->GetComponent<AIShowForAttack>())
            if (auto* a = go->GetComponent<eng::NavMeshAgent>(); a && a->isActiveAndEnabled())
                return a;
    return nullptr;
}

// Distance on the ground from `p` to the crocodile's body axis (2.3 m long, 0.3 m ahead).
float FromBody(const eng::Transform& croc, eng::Vec3 p) {
    const eng::Vec3 c = croc.TransformPoint({0, 0.5f, 0.3f});
    const eng::Vec3 along = croc.forward() * 1.15f;
    const float k = std::clamp(eng::Dot(p - c, along) / eng::Dot(along, along), -1.0f, 1.0f);
    eng::Vec3 d = p - (c + along * k);
    d.y = 0;
    return d.Length();
}

TEST(Bodies, AWalkerPutInTheCrocodileIsPushedOutAndStaysOut) {
    PlayScene s("free", 1);
    s.RealSeconds(1.5);
    s.ui().SkipObjectivePanel();
    eng::GameObject* croc = s.lm().selectPlayer.Get();
    eng::NavMeshAgent* walker = AnyWalker(s);
    ASSERT_TRUE(croc && walker);
    const float keep = 0.45f + walker->radius() - 0.05f;
    walker->transform().SetPosition(croc->transform().position());
    // Sent to a point right through the crocodile's body.
    walker->SetDestination(croc->transform().TransformPoint({0, 0, 8}));
    float closest = 1e9f;
    for (int i = 0; i < 120; ++i) {
        s.Frames(1);
        closest = std::min(closest, FromBody(croc->transform(), walker->transform().position()));
    }
    EXPECT_GE(closest, keep);
}

}  // namespace
