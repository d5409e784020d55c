// Every builder makes a drawable hierarchy whose meshes are shared between copies.
#include <functional>
#include <string>

#include "ArtTestSupport.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/CrocodileRig.h"
#include "scenes/art/ModelLibrary.h"

namespace arttest {
namespace {

// A named way to build one model under a given parent. The name labels failures, and sharesMeshes
// tells the copy test whether two builds must use the same Mesh objects.
struct Builder {
    std::string name;
    std::function<GameObject&(Transform&)> build;
    bool sharesMeshes = true;  // the heightfield is made to measure
};

// Lists the builders under test. The loops over kinds cast numbers to enum values, so those enums
// must run from 0 without gaps, and the value named in the loop condition must be the last one. A
// kind added after it would be skipped without any failure.
std::vector<Builder> AllBuilders() {
    std::vector<Builder> out;
    auto add = [&](std::string name, std::function<GameObject&(Transform&)> f, bool shared = true) {
        out.push_back({std::move(name), std::move(f), shared});
    };
    add("Crocodile", [](Transform& p) -> GameObject& { return ModelLibrary::Crocodile(p, 5); });
    // Glasses and neckbands are numbered from 1 up to and including their count, unlike the enum
    // kinds below, which start at 0. The lambdas copy k because they run long after the loop has
    // ended. They also spell out their return type, since a lambda without one would return a
    // GameObject by value instead of the reference.
    for (int k = 1; k <= ModelLibrary::glassesCount(); ++k)
        add("Glasses" + std::to_string(k),
            [k](Transform& p) -> GameObject& { return ModelLibrary::Glasses(p, k); });
    for (int k = 1; k <= ModelLibrary::neckbandCount(); ++k)
        add("Neckband" + std::to_string(k),
            [k](Transform& p) -> GameObject& { return ModelLibrary::Neckband(p, k); });
    // The number is passed twice, as the kind and as the last argument, so that argument varies
    // along with the kind. The vehicles do the same.
    for (int k = 0; k <= static_cast<int>(PersonKind::SwimmingMan); ++k)
        add("Person" + std::to_string(k), [k](Transform& p) -> GameObject& {
            return ModelLibrary::Person(p, static_cast<PersonKind>(k), k);
        });
    for (int k = 0; k <= static_cast<int>(AnimalKind::Fish); ++k)
        add("Animal" + std::to_string(k), [k](Transform& p) -> GameObject& {
            return ModelLibrary::Animal(p, static_cast<AnimalKind>(k));
        });
    for (int k = 0; k <= static_cast<int>(VehicleKind::PoliceCar); ++k)
        add("Vehicle" + std::to_string(k), [k](Transform& p) -> GameObject& {
            return ModelLibrary::Vehicle(p, static_cast<VehicleKind>(k), k);
        });
    for (int k = 0; k <= static_cast<int>(BoatKind::FishingBoat); ++k)
        add("Boat" + std::to_string(k), [k](Transform& p) -> GameObject& {
            return ModelLibrary::Boat(p, static_cast<BoatKind>(k));
        });
    for (int k = 0; k <= static_cast<int>(TreeKind::Banana); ++k)
        add("Tree" + std::to_string(k), [k](Transform& p) -> GameObject& {
            return ModelLibrary::Tree(p, static_cast<TreeKind>(k));
        });
    for (int k = 0; k <= static_cast<int>(BuildingKind::Warehouse); ++k)
        add("Building" + std::to_string(k), [k](Transform& p) -> GameObject& {
            return ModelLibrary::Building(p, static_cast<BuildingKind>(k), 4);
        });
    for (int k = 0; k <= static_cast<int>(PropKind::Container); ++k)
        add("Prop" + std::to_string(k), [k](Transform& p) -> GameObject& {
            return ModelLibrary::Prop(p, static_cast<PropKind>(k));
        });
    add("Rock", [](Transform& p) -> GameObject& { return ModelLibrary::Rock(p, 2); });
    add("Bush", [](Transform& p) -> GameObject& { return ModelLibrary::Bush(p, 1); });
    add("Grass", [](Transform& p) -> GameObject& { return ModelLibrary::GrassPatch(p, 2, 4); });
    add("Water", [](Transform& p) -> GameObject& { return ModelLibrary::Water(p, {10, 20}); });
    add("Dock", [](Transform& p) -> GameObject& { return ModelLibrary::Dock(p, 8); });
    add("Fence", [](Transform& p) -> GameObject& { return ModelLibrary::Fence(p, 9); });
    add("Road", [](Transform& p) -> GameObject& { return ModelLibrary::Road(p, 25, 3); });
    add("Sidewalk", [](Transform& p) -> GameObject& { return ModelLibrary::Sidewalk(p, 25); });
    add("LampPost", [](Transform& p) -> GameObject& { return ModelLibrary::LampPost(p); });
    add("CityBlock", [](Transform& p) -> GameObject& { return ModelLibrary::CityBlock(p, 40, 2); });
    add("Canal", [](Transform& p) -> GameObject& { return ModelLibrary::Canal(p, 30, 8); });
    add("Bridge", [](Transform& p) -> GameObject& { return ModelLibrary::Bridge(p, 30); });
    add("Harbour", [](Transform& p) -> GameObject& { return ModelLibrary::Harbour(p); });
    add("Coin", [](Transform& p) -> GameObject& { return ModelLibrary::Coin(p); });
    add("Checkpoint", [](Transform& p) -> GameObject& { return ModelLibrary::Checkpoint(p); });
    // The lambda below keeps its own copy of these settings, because the builders are called after
    // this function has returned.
    GroundSettings g;
    g.width = g.depth = 20;
    g.cells = 10;
    g.riverX = 10;
    add(
        "JungleGround",
        [g](Transform& p) -> GameObject& { return ModelLibrary::JungleGround(p, g); }, false);
    return out;
}

using ModelLibraryTest = ArtScene;

TEST_F(ModelLibraryTest, EveryBuilderMakesADrawableHierarchyThatCopiesShare) {
    for (const Builder& b : AllBuilders()) {
        SCOPED_TRACE(b.name);
        // Built twice with the same arguments; comparing the two copies is what shows sharing. The
        // models pile up under the stage until the test ends, which does no harm because Renderers
        // looks below one model's root.
        GameObject& first = b.build(*stage);
        GameObject& second = b.build(*stage);
        EXPECT_EQ(first.transform().parent(), stage);
        const auto renderers = Renderers(first);
        ASSERT_FALSE(renderers.empty());
        for (MeshRenderer* r : renderers) {
            // An ASSERT because the mesh is dereferenced right below. It ends the test, so
            // builders later in the list are not checked after such a failure.
            ASSERT_TRUE(r->mesh && r->sharedMaterial()) << r->gameObject().name();
            EXPECT_GT(r->mesh->triangleCount(), 0) << r->gameObject().name();
            EXPECT_TRUE(r->mesh->IsValid()) << r->gameObject().name();
        }
        if (b.sharesMeshes) {
            // Meshes returns a set of pointers, so equality means the very same Mesh objects, not
            // merely equal geometry.
            EXPECT_EQ(Meshes(first), Meshes(second));
        }
    }
}

TEST_F(ModelLibraryTest, CrocodilesOfDifferentSkinsShareEveryMeshAndDifferInMaterials) {
    GameObject& a = ModelLibrary::Crocodile(*stage, 0);
    GameObject& b = ModelLibrary::Crocodile(*stage, 12);
    // A skin may change materials but not geometry, so crocodiles of different skins can still be
    // drawn from the same meshes.
    EXPECT_EQ(Meshes(a), Meshes(b));
    const auto& partsA = a.GetComponent<CrocodileRig>()->skinParts;
    const auto& partsB = b.GetComponent<CrocodileRig>()->skinParts;
    // Must come before the loop, which uses an index from the first list on the second. Comparing
    // by index also needs the builder to list the skin parts in the same order whatever the skin.
    ASSERT_EQ(partsA.size(), partsB.size());
    ASSERT_FALSE(partsA.empty());
    for (size_t i = 0; i < partsA.size(); ++i)
        EXPECT_NE(partsA[i].renderer->sharedMaterial(), partsB[i].renderer->sharedMaterial());
}

TEST_F(ModelLibraryTest, ACrocodileNeedsFewBatches) {
    GameObject& croc = ModelLibrary::Crocodile(*stage, 0);
    const auto renderers = Renderers(croc);
    // Parts repeat a few primitives, so dozens of parts collapse into a handful of batches.
    EXPECT_GE(renderers.size(), 30u);
    // With 30 or more renderers and at most 20 pairs of mesh and material, at least ten renderers
    // repeat a pair already counted. A new part adds to the count unless it reuses both a mesh and
    // a material in the same combination.
    EXPECT_LE(BatchPairs(renderers), 20u);
}

TEST_F(ModelLibraryTest, AccessoriesHangHiddenOnTheHeadAndNeck) {
    GameObject& croc = ModelLibrary::Crocodile(*stage, 1);
    auto* rig = croc.GetComponent<CrocodileRig>();
    // Adds the accessories to a crocodile that is already built and returns them in two lists,
    // which must hold one object per glasses and neckband number.
    CrocodileAccessories acc = ModelLibrary::AddAccessories(croc);
    ASSERT_EQ(acc.glasses.size(), static_cast<size_t>(ModelLibrary::glassesCount()));
    ASSERT_EQ(acc.neckBands.size(), static_cast<size_t>(ModelLibrary::neckbandCount()));
    for (const auto& g : acc.glasses) {
        // activeSelf looks at the accessory's own switch, not its parents', so turning on that one
        // object is enough to show it.
        EXPECT_FALSE(g->activeSelf());
        // Being below the head joint makes the glasses follow the head as it is posed. The
        // neckbands hang below the rig's neck mount for the same reason.
        EXPECT_TRUE(g->transform().IsChildOf(*rig->head.t));
    }
    for (const auto& n : acc.neckBands) {
        EXPECT_FALSE(n->activeSelf());
        EXPECT_TRUE(n->transform().IsChildOf(*rig->neckMount));
    }
}

}  // namespace
}  // namespace arttest
