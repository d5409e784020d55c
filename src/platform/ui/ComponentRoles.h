#pragma once
// Which UI parts a component is, remembered per dynamic type: layout asks this of every
// component of every widget twice a frame, and a failed dynamic_cast costs a walk over the
// class tree with name comparisons.
#include <cstdint>

namespace eng {

class Component;

class ComponentRoles {
  public:
    enum Role : uint8_t {
        kRectTransform = 1 << 0,
        kGraphic = 1 << 1,
        kCanvasGroup = 1 << 2,
        kRectMask = 1 << 3,
        kCanvas = 1 << 4,
        kSelectable = 1 << 5,
    };
    /// The roles of `c`'s dynamic type (0 for components that are no UI part).
    static uint8_t Of(const Component& c);
    static bool Is(const Component& c, Role r) { return (Of(c) & r) != 0; }
};

}  // namespace eng
