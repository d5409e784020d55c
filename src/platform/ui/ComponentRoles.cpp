/*
 * Works out which UI roles a component's class has and remembers the answer per dynamic type. Of
 * looks the type up first and runs the casts of Compute only for the first component of a type, so
 * the answer must depend on the type alone, not on the object's state.
 */
#include "platform/ui/ComponentRoles.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace eng {
namespace {

// The tests are independent, so a class deriving from several of these types gets several bits.
uint8_t Compute(const Component& c) {
    uint8_t r = 0;
    if (dynamic_cast<const RectTransform*>(&c)) r |= ComponentRoles::kRectTransform;
    if (dynamic_cast<const Graphic*>(&c)) r |= ComponentRoles::kGraphic;
    if (dynamic_cast<const CanvasGroup*>(&c)) r |= ComponentRoles::kCanvasGroup;
    if (dynamic_cast<const RectMask2D*>(&c)) r |= ComponentRoles::kRectMask;
    if (dynamic_cast<const Canvas*>(&c)) r |= ComponentRoles::kCanvas;
    if (dynamic_cast<const Selectable*>(&c)) r |= ComponentRoles::kSelectable;
    return r;
}

}  // namespace

uint8_t ComponentRoles::Of(const Component& c) {
    // Facts about C++ types, not application state: one table for the process, main thread.
    static std::vector<std::pair<const std::type_info*, uint8_t>> known;
    const std::type_info* t = &typeid(c);
    // A linear search comparing addresses. If a type had two type_info objects, it would merely
    // get two entries with equal roles.
    for (const auto& [type, roles] : known)
        if (type == t) return roles;
    uint8_t roles = Compute(c);
    known.emplace_back(t, roles);
    return roles;
}

}  // namespace eng
