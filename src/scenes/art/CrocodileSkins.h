#pragma once
// One skin per crocodile of the selection list: the materials of its body, belly and eyes.
// Numbers 0..13; 12 and 13 are the two reward crocodiles and look the part.
#include <string>
#include <vector>

#include "platform/render/Material.h"

namespace eng {
class MaterialChanger;
}
class CrocodileRig;
enum class SkinRole : uint8_t;

struct CrocodileSkin {
    std::string name;
    eng::MaterialPtr body, belly, eye;
    eng::MaterialPtr Material(SkinRole role) const;
};

/// The skins of the current application, made on first use and shared by every crocodile.
const std::vector<CrocodileSkin>& CrocodileSkins();

/// A material-set changer on the crocodile's object whose set k is skin k, for every
/// skinned part of the rig. It starts on the rig's current skin.
eng::MaterialChanger& AddSkinChanger(CrocodileRig& rig);
