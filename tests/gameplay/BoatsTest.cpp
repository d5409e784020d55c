// The city's canal boats are solid where they are drawn: their colliders lie inside the drawn
// boat and run along its hull, a ray from above stops on them, and they drift round the canal
// in either direction instead of leaving it.
#include <cmath>

#include "PlaySceneFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"

namespace {

eng::Bounds Drawn(eng::GameObject& boat) {
    eng::Bounds all = boat.GetComponentsInChildren<eng::Renderer>().front()->bounds();
    for (eng::Renderer* r : boat.GetComponentsInChildren<eng::Renderer>())
        all.Encapsulate(r->bounds());
    return all;
}

bool Inside(const eng::Bounds& inner, const eng::Bounds& outer, float slack) {
    for (int i = 0; i < 3; ++i) {
        const float lo = i == 0 ? inner.min().x : i == 1 ? inner.min().y : inner.min().z;
        const float hi = i == 0 ? inner.max().x : i == 1 ? inner.max().y : inner.max().z;
        const float olo = i == 0 ? outer.min().x : i == 1 ? outer.min().y : outer.min().z;
        const float ohi = i == 0 ? outer.max().x : i == 1 ? outer.max().y : outer.max().z;
        if (lo < olo - slack || hi > ohi + slack) return false;
    }
    return true;
}

TEST(Boats, CanalBoatsAreSolidWhereTheyAreDrawnAndDriftRoundEitherWay) {
    PlayScene s("challange", 9, 0.1);
    ASSERT_TRUE(s.Until([&] { return s.Shown("ObjectivePanel"); }));
    s.ui().SkipObjectivePanel();  // the statement freezes time
    eng::GameObject* boats = s.Find("Boats");
    ASSERT_TRUE(boats);
    std::vector<eng::GameObject*> list;
    for (eng::Transform* t : boats->transform().children()) list.push_back(&t->gameObject());
    ASSERT_GE(list.size(), 3u);
    for (eng::GameObject* boat : list) {
        const eng::Bounds drawn = Drawn(*boat);
        auto* body = boat->GetComponent<eng::Rigidbody>();
        ASSERT_TRUE(body && body->isKinematic()) << boat->name();
        std::vector<eng::BoxCollider*> boxes = boat->GetComponents<eng::BoxCollider>();
        ASSERT_FALSE(boxes.empty());
        eng::Bounds solid = boxes.front()->bounds();
        for (eng::BoxCollider* b : boxes) {
            EXPECT_TRUE(Inside(b->bounds(), drawn, 0.05f)) << boat->name();
            solid.Encapsulate(b->bounds());
        }
        // Along the canal (the boats lie along x) the hull is nearly all of what is drawn.
        EXPECT_GT(solid.size().x, 0.8f * drawn.size().x) << boat->name();
        // A ray from above (past a bridge, if one is overhead) stops on the boat.
        bool onBoat = false;
        for (const eng::RaycastHit& hit :
             eng::Physics::RaycastAll(solid.center + eng::Vec3{0, 10, 0}, {0, -1, 0}, 20))
            onBoat = onBoat || (hit.collider.Get() && &hit.collider.Get()->gameObject() == boat);
        EXPECT_TRUE(onBoat) << boat->name();
    }
    // Put each boat half a metre from the end it drifts to: a moment later it is back at the
    // other end of the canal, never beyond either.
    const float half = s.Find("Canal")->GetComponent<eng::BoxCollider>()->size().x / 2;
    std::vector<float> before;
    for (eng::GameObject* boat : list) before.push_back(boat->transform().position().x);
    s.GameSeconds(1);
    for (size_t i = 0; i < list.size(); ++i) {
        eng::Vec3 p = list[i]->transform().position();
        const float way = p.x > before[i] ? 1.0f : -1.0f;
        p.x = way * (half - 0.5f);
        list[i]->transform().SetPosition(p);
        s.GameSeconds(1.5);
        const float x = list[i]->transform().position().x;
        EXPECT_LT(std::fabs(x), half) << list[i]->name();
        EXPECT_LT(x * way, 0) << list[i]->name() << " did not come round at its end";
    }
}

}  // namespace
