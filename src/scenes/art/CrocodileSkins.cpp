/*
 * Turns a constant table of colours and surface settings into crocodile materials, and hands them
 * out by skin number and body part. The list is built on first request and kept with the current
 * application, so crocodiles share the same material objects. A rig can take its materials
 * straight from the list, or get a changer component filled with one material per skin for each of
 * its parts. The position of a row in the table is the skin number everywhere, so reordering rows
 * changes what existing numbers mean.
 */
#include "scenes/art/CrocodileSkins.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/packages/MaterialChanger.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/CrocodileRig.h"

using eng::Color;

namespace {

struct SkinLook {
    const char* name;
    uint32_t body, belly, eye;
    const char* pattern;  // procedural surface of the hide
    float gloss;
    Color glow;  // emission of the hide (the reward crocodiles shine)
};

// Wild hides first, then the bought fantasies, then the two rewards.
constexpr SkinLook kLooks[] = {
    {"Nile", 0x5f7f3a, 0xd8cf8e, 0xe8c22a, "noise", 0.25f, {0, 0, 0}},
    {"Swamp", 0x3c5a2c, 0xb3b277, 0xf0a020, "noise", 0.2f, {0, 0, 0}},
    {"Saltwater", 0x6f725a, 0xe6dfc0, 0xd9b340, "noise", 0.3f, {0, 0, 0}},
    {"Sandbank", 0xb08a52, 0xf1e3b9, 0x8a5a20, "noise", 0.15f, {0, 0, 0}},
    {"Albino", 0xeee6da, 0xfff8f0, 0xd0303a, "noise", 0.35f, {0, 0, 0}},
    {"Midnight", 0x23262b, 0x5b5f66, 0xffe14a, "noise", 0.5f, {0, 0, 0}},
    {"Tiger", 0xe07a20, 0xf7e4c0, 0x2b8c3a, "stripe", 0.25f, {0, 0, 0}},
    {"Glacier", 0x8fc7e8, 0xe9f6ff, 0x1f5fbf, "noise", 0.6f, {0, 0, 0}},
    {"Magma", 0x5a1a14, 0x2a1410, 0xffb020, "noise", 0.3f, {0.35f, 0.08f, 0.0f}},
    {"Toxic", 0x8edb2a, 0x6a3a90, 0xff3df0, "noise", 0.45f, {0.05f, 0.12f, 0.0f}},
    {"Royal", 0x5a2f8f, 0xe8c25a, 0xffffff, "noise", 0.55f, {0, 0, 0}},
    {"Jungle Camo", 0x4f6b2f, 0x8b7d55, 0xffd24a, "check", 0.15f, {0, 0, 0}},
    {"Golden King", 0xe3b23c, 0xfff0b0, 0x1a8fff, "noise", 0.9f, {0.22f, 0.15f, 0.02f}},
    {"Crystal Ghost", 0x9ef3ff, 0xffffff, 0xff4fd8, "noise", 0.95f, {0.1f, 0.3f, 0.35f}},
};

// A type of its own, because the application's global storage is asked for by type.
struct SkinTable {
    std::vector<CrocodileSkin> skins;
};

std::vector<CrocodileSkin> MakeSkins() {
    ArtKit& kit = ArtKit::Current();
    std::vector<CrocodileSkin> out;
    for (const SkinLook& l : kLooks) {
        // Skin and part names together keep material names distinct, as in "croc skin Nile body".
        const std::string base = std::string("croc skin ") + l.name;
        CrocodileSkin s;
        s.name = l.name;
        s.body = kit.Lit(base + " body", Color::Hex(l.body), l.gloss, l.pattern);
        s.body->emissionColor = l.glow;
        // The belly is duller than the hide (Nile: 0.25 * 0.6 = 0.15) and keeps the noise surface
        // even where the hide is striped or checked.
        s.belly = kit.Lit(base + " belly", Color::Hex(l.belly), l.gloss * 0.6f, "noise");
        s.belly->emissionColor = l.glow * 0.5f;
        s.eye = kit.Glow(base + " eye", Color::Hex(l.eye), Color::Hex(l.eye) * 0.35f);
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace

// Body leaves the switch for the final return, so a value outside the enum also yields the body
// material.
eng::MaterialPtr CrocodileSkin::Material(SkinRole role) const {
    switch (role) {
        case SkinRole::Belly:
            return belly;
        case SkinRole::Eye:
            return eye;
        case SkinRole::Body:
            break;
    }
    return body;
}

// An empty table means not built yet. The reference points into the current application's storage,
// so don't keep it for use under another application.
const std::vector<CrocodileSkin>& CrocodileSkins() {
    SkinTable& table = eng::Application::Current().Global<SkinTable>();
    if (table.skins.empty()) table.skins = MakeSkins();
    return table.skins;
}

// Call once per rig, after its skinParts are filled: the parts are copied here, and another call
// adds another component.
eng::MaterialChanger& AddSkinChanger(CrocodileRig& rig) {
    auto* changer = rig.gameObject().AddComponent<eng::MaterialChanger>();
    const std::vector<CrocodileSkin>& skins = CrocodileSkins();
    for (const CrocodileRig::SkinPart& p : rig.skinParts) {
        eng::MaterialItem item;
        item.renderer = p.renderer;
        for (const CrocodileSkin& s : skins) item.materials.push_back(s.Material(p.role));
        // The rig's skin number is read just this once; a later SetSkin on the rig does not update
        // the changer.
        item.current = rig.skin();
        changer->items.push_back(std::move(item));
    }
    changer->startSet = rig.skin();
    return *changer;
}
