/*
 * Overrides the follow target and look input according to isAutoRotate.
 */
#include "gameplay/OrbitFreeLookCamera.h"

eng::Transform* OrbitFreeLookCamera::FollowTarget() {
    eng::Transform* t = isAutoRotate ? SecondTarget.Get() : originalTarget.Get();
    // Falls back to the base camera's target when the chosen reference is empty.
    return t ? t : target.Get();
}

eng::Vec2 OrbitFreeLookCamera::LookInput() {
    if (isAutoRotate) return {kOrbitLook, 0};
    return eng::FreeLookCamera::LookInput();
}
