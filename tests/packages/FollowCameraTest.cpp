// The follow camera against the static world: pulled in at once by a wall behind the target,
// never inside it, eased back out when it is gone; moving bodies do not pull it in.
#include "PackagesTestSupport.h"
#include "platform/packages/FreeLookCamera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace pkgtest {
namespace {

struct FollowCamera : SceneFixture {
    GameObject* target = nullptr;
    FreeLookCamera* cam = nullptr;

    void SetUp() override {
        SceneFixture::SetUp();
        app.Module<PhysicsWorld>();
        target = scene->CreateObject("Target");
        cam = scene->CreateObject("Camera")->AddComponent<FreeLookCamera>();
        cam->target = target->transform();
        cam->distance = 6;
        cam->SetAngles(0, 0);  // straight behind: the camera sits on -Z
        app.Step();
    }
    // A wall across the view 3 m behind the target's pivot.
    GameObject* Wall(bool moving = false) {
        GameObject* wall = scene->CreateObject("Wall");
        wall->transform().SetPosition({0, 1.5f, -3.5f});
        wall->AddComponent<BoxCollider>()->SetSize({10, 10, 1});
        if (moving) wall->AddComponent<Rigidbody>()->SetIsKinematic(true);
        return wall;
    }
};

TEST_F(FollowCamera, AWallBehindPullsItInAtOnceAndItEasesBackOut) {
    EXPECT_NEAR(cam->currentDistance(), 6, 1e-3);
    GameObject* wall = Wall();
    app.Step();
    // The near face is 3 m behind: the camera's sphere stops short of it.
    EXPECT_LT(cam->currentDistance(), 3.0f - cam->collisionRadius + 1e-3f);
    EXPECT_GT(cam->transform().position().z, -3.0f + cam->collisionRadius - 1e-3f);
    wall->SetActive(false);
    app.Step();
    const float first = cam->currentDistance();
    EXPECT_LT(first, 4.0f);  // not snapped back
    RunFor(3);
    EXPECT_NEAR(cam->currentDistance(), 6, 0.05);
}

TEST_F(FollowCamera, MovingBodiesDoNotPullItIn) {
    Wall(true);
    app.Step();
    EXPECT_NEAR(cam->currentDistance(), 6, 1e-3);
}

}  // namespace
}  // namespace pkgtest
