/*
 * Gives each profile group a lower-case label; the switch has no default, so compilers that warn
 * on unhandled enumerators can flag a new one.
 */
#include "platform/core/FrameProfile.h"

namespace eng {

const char* ProfileGroupName(ProfileGroup g) {
    switch (g) {
        case ProfileGroup::Scripts:
            return "scripts";
        case ProfileGroup::AI:
            return "ai";
        case ProfileGroup::Locomotion:
            return "locomotion";
        case ProfileGroup::Navigation:
            return "navigation";
        case ProfileGroup::Physics:
            return "physics";
        case ProfileGroup::Animation:
            return "animation";
        case ProfileGroup::Engine:
        // Count is the array size, not a real group, so it shares Engine's label.
        case ProfileGroup::Count:
            break;
    }
    return "engine";
}

}  // namespace eng
