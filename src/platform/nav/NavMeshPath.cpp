/*
 * Measures paths; with fewer than two corners the result is 0.
 */
#include "platform/nav/NavMeshPath.h"

namespace eng {

float NavMeshPath::Length() const {
    float total = 0;
    for (size_t i = 1; i < corners.size(); ++i) total += Distance(corners[i - 1], corners[i]);
    return total;
}

}  // namespace eng
