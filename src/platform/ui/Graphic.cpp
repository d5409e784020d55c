/*
 * Multiplies colour and state tint channel by channel; group opacity scales alpha only.
 */
#include "platform/ui/Graphic.h"

namespace eng {

Color Graphic::DrawColor(float groupAlpha) const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b,
            color_.a * tint_.a * groupAlpha};
}

}  // namespace eng
