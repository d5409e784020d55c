// The ArtGallery scene is registered with the game, builds, and keeps its models moving.
#include "ArtTestSupport.h"
#include "scenes/GameBoot.h"
#include "scenes/art/CrocodileRig.h"

namespace arttest {
namespace {

TEST(GalleryTest, BuildsFromTheSceneTableAndOpensTheWalkersJaw) {
    Application app;
    RegisterGameScenes(app.scenes());
    const int index = app.scenes().BuildIndexOf("ArtGallery");
    ASSERT_GE(index, 0);
    app.scenes().LoadSceneNow(index);
    GameObject* gallery = app.scenes().activeScene()->FindObject("Gallery");
    ASSERT_TRUE(gallery);
    const auto crocs = gallery->GetComponentsInChildren<CrocodileRig>();
    ASSERT_GE(crocs.size(), 6u);
    CrocodileRig& walker = *crocs.front();
    EXPECT_GT(walker.speed, 0);
    float widest = 0, narrowest = 1;
    while (app.time().realtimeSinceStartup < 2.0) {
        app.Step();
        widest = std::max(widest, walker.jawOpen());
        narrowest = std::min(narrowest, walker.jawOpen());
    }
    EXPECT_GT(widest, 0.9f);
    EXPECT_LT(narrowest, 0.1f);
    EXPECT_GT(walker.jawOpen(), 0.8f);  // wide open when the screenshot is taken
}

}  // namespace
}  // namespace arttest
