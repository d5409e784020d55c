#pragma once
// Material sets of a model (skins): each item names a renderer's material slot and the
// materials it can take; a set index picks material `index` of every item at once.
// Items with fewer materials than the index keep what they have.
//
// Extension: derive to add operations; override SetAllItems to add effects of a change, and
// call the base to apply the materials.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace eng {

class Renderer;

struct MaterialItem {
    std::string name;
    Ref<Renderer> renderer;
    size_t slot = 0;  ///< material slot of the renderer
    std::vector<MaterialPtr> materials;
    int current = 0;
};

class MaterialChanger : public Component {
  public:
    std::vector<MaterialItem> items;
    /// Set applied on Awake; -1 leaves the renderers as they are.
    int startSet = -1;

    /// The number of sets: the longest item's material count.
    int setCount() const;
    /// Every item takes material `index` (items that lack it are left alone).
    virtual void SetAllItems(int index);
    /// One item takes material `index`; false when either is out of range.
    bool SetItem(size_t item, int index);

    void Awake() override;

  private:
    static void Apply(const MaterialItem& item);
    int current_ = -1;
};

}  // namespace eng
