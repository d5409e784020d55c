// Mesh explosion: pieces thrown outward, then removed; the object is gone.
#include "PackagesTestSupport.h"
#include "platform/packages/MeshExploder.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"

using namespace pkgtest;

namespace {

using Explosion = SceneFixture;

TEST_F(Explosion, PiecesFlyOutwardAndAreRemovedWithTheObject) {
    // Without gravity, the growing distance measured below can come only from the blast, not from
    // falling.
    PhysicsWorld::Current().SetGravity({0, 0, 0});
    GameObject* crate = scene->CreateObject("Crate");
    crate->transform().SetPosition({0, 5, 0});
    crate->AddComponent<MeshRenderer>(MeshFactory::Box({2, 2, 2}), std::make_shared<Material>());
    auto* exploder = crate->AddComponent<MeshExploder>();
    exploder->settings.pieces = 6;
    exploder->settings.lifetime = 1.0f;
    exploder->settings.upwardBias = 0;
    int heard = 0;
    exploder->onExplode.AddListener([&] { ++heard; });
    app.Step();

    // Tells whether the crate still exists once the raw pointer may dangle.
    Ref<GameObject> source(crate);
    auto pieces = MeshExploder::Explode(*crate);
    ASSERT_EQ(pieces.size(), 6u);
    // Runs before any step, while the crate can still be dereferenced, so the refusal comes from
    // the earlier explosion and not from a missing object.
    EXPECT_TRUE(MeshExploder::Explode(*crate).empty());  // broken once only
    EXPECT_EQ(heard, 1);
    std::vector<float> startDistance;
    for (auto& p : pieces) startDistance.push_back(Distance(p->transform().position(), {0, 5, 0}));
    // 20 frames are about 0.33 s, well inside the 1 s lifetime, so the pieces must still exist.
    for (int i = 0; i < 20; ++i) app.Step();
    EXPECT_FALSE(source);
    for (size_t i = 0; i < pieces.size(); ++i) {
        ASSERT_TRUE(pieces[i]);
        EXPECT_NE(pieces[i]->GetComponent<Rigidbody>(), nullptr);
        EXPECT_GT(Distance(pieces[i]->transform().position(), {0, 5, 0}), startDistance[i] + 0.5f);
    }
    // Brings the total to 80 frames, about 1.33 s, past the lifetime.
    for (int i = 0; i < 60; ++i) app.Step();
    for (auto& p : pieces) EXPECT_FALSE(p);
}

}  // namespace
