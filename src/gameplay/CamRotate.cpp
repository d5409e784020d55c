/*
 * Applies the current axis reading as a yaw step, when a camera is set.
 */
#include "gameplay/CamRotate.h"

#include "platform/core/Transform.h"
#include "platform/input/Input.h"

void CamRotate::Update() {
    if (eng::Transform* cam = camObj.Get())
        cam->Rotate({0, eng::Input::Get().GetAxis("Horizontal") * speed, 0});
}
