// Crocodile skins as material sets, and the effect presets.
#include <set>
#include <tuple>

#include "ArtTestSupport.h"
#include "platform/packages/MaterialChanger.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/art/CrocodileRig.h"
#include "scenes/art/CrocodileSkins.h"
#include "scenes/art/EffectPresets.h"
#include "scenes/art/ModelLibrary.h"

namespace arttest {
namespace {

using SkinTest = ArtScene;

// Fourteen is written out here and in the skin changer test below, so adding or removing a skin
// means changing both.
TEST_F(SkinTest, FourteenDistinctSkins) {
    const auto& skins = CrocodileSkins();
    ASSERT_EQ(skins.size(), 14u);
    // A look is six channels: body red, green and blue, belly red and green, and eye blue. Two
    // skins that differ only elsewhere, say in belly blue, count as one look and fail the size
    // check.
    std::set<std::tuple<float, float, float, float, float, float>> looks;
    std::set<std::string> names;
    for (const CrocodileSkin& s : skins) {
        // An assert and not an expect, because the next lines read through these pointers.
        ASSERT_TRUE(s.body && s.belly && s.eye);
        looks.insert({s.body->color.r, s.body->color.g, s.body->color.b, s.belly->color.r,
                      s.belly->color.g, s.eye->color.b});
        names.insert(s.name);
    }
    EXPECT_EQ(looks.size(), 14u);
    EXPECT_EQ(names.size(), 14u);
}

TEST_F(SkinTest, SkinChangerSwapsEverySkinnedPartToTheChosenSet) {
    GameObject& croc = ModelLibrary::Crocodile(*stage, 0);
    auto* rig = croc.GetComponent<CrocodileRig>();
    MaterialChanger& changer = AddSkinChanger(*rig);
    EXPECT_EQ(changer.setCount(), 14);
    // The order matters: set 3 is applied last, and the out of range check at the end expects its
    // body material to be still in place.
    for (int set : {12, 13, 3}) {
        changer.SetAllItems(set);
        const CrocodileSkin& skin = CrocodileSkins()[static_cast<size_t>(set)];
        for (const auto& part : rig->skinParts)
            EXPECT_EQ(part.renderer->sharedMaterial(), skin.Material(part.role)) << set;
    }
    // Out of range numbers leave the skin alone.
    rig->SetSkin(14);
    // Valid sets run from 0 to 13, so 14 is the first number past the end.
    EXPECT_EQ(rig->skinParts[0].renderer->sharedMaterial(), CrocodileSkins()[3].body);
}

using EffectTest = ArtScene;

TEST_F(EffectTest, PresetsEmitAndOneShotsDieOut) {
    // The cast needs the effects to be numbered from 0 to kEffectCount - 1 without gaps.
    for (int i = 0; i < kEffectCount; ++i) {
        const auto effect = static_cast<Effect>(i);
        SCOPED_TRACE(std::string(EffectPresets::Name(effect)));
        auto* ps = scene->CreateObject("fx", stage)->AddComponent<ParticleSystem>();
        EffectPresets::Apply(*ps, effect);
        ps->Play();
        RunFor(0.3);
        EXPECT_GT(ps->particleCount(), 0);
        EXPECT_TRUE(ps->material);
        // At 4.3 seconds in all, a one-shot must have lost its last particle while the other
        // effects are still alive. A one-shot that lasts longer than that fails here.
        RunFor(4.0);
        EXPECT_LE(ps->particleCount(), ps->main.maxParticles);
        EXPECT_EQ(ps->IsAlive(), !EffectPresets::IsOneShot(effect));
    }
}

}  // namespace
}  // namespace arttest
