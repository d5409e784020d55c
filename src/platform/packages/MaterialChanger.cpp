/*
 * Changes skins by replacing single material slots: SetAllItems offers the index to each item
 * through SetItem, which checks the range, records the choice and lets Apply write it to the
 * renderer.
 */
#include "platform/packages/MaterialChanger.h"

#include <algorithm>

#include "platform/render/Renderer.h"

namespace eng {

void MaterialChanger::Awake() {
    if (startSet >= 0) SetAllItems(startSet);
}

int MaterialChanger::setCount() const {
    size_t n = 0;
    for (const MaterialItem& i : items) n = std::max(n, i.materials.size());
    return static_cast<int>(n);
}

void MaterialChanger::SetAllItems(int index) {
    if (index < 0) return;
    for (size_t i = 0; i < items.size(); ++i) SetItem(i, index);
    current_ = index;
}

bool MaterialChanger::SetItem(size_t item, int index) {
    if (item >= items.size() || index < 0) return false;
    MaterialItem& it = items[item];
    if (static_cast<size_t>(index) >= it.materials.size()) return false;
    it.current = index;
    Apply(it);
    return true;
}

void MaterialChanger::Apply(const MaterialItem& item) {
    Renderer* r = item.renderer.Get();
    if (!r) return;
    // Edits a copy of the whole list so the other slots keep their materials; a slot past the end
    // first lengthens it.
    std::vector<MaterialPtr> mats = r->sharedMaterials();
    if (mats.size() <= item.slot) mats.resize(item.slot + 1);
    mats[item.slot] = item.materials[static_cast<size_t>(item.current)];
    r->SetSharedMaterials(std::move(mats));
}

}  // namespace eng
