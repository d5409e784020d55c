/*
 * Animates a bar from empty towards a percentage. Progress is held twice, as stratpoint in percent
 * and as the image's fill from 0 to 1, so both are reset together.
 */
#include "menus/filled.h"

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void filled::OnEnable() {
    if (transform().childCount() > 0)
        image = transform().GetChild(0)->gameObject().GetComponent<eng::Image>();
}

void filled::SetEndpoint(float e) {
    stratpoint = 0;
    endpoint = e;
    if (eng::Image* i = image.Get()) i->SetFillAmount(0);
    if (eng::Text* t = TexttoShowPer.Get()) t->SetText(std::to_string(std::lround(e)) + "%");
}

void filled::Update() {
    if (stratpoint >= endpoint) return;
    float step = 60.0f * eng::Application::Current().time().deltaTime();
    // A frame of 0.02 s adds 1.2 points, or 0.012 of fill.
    stratpoint += step;
    if (eng::Image* i = image.Get()) i->SetFillAmount(i->fillAmount() + step / 100.0f);
}

void filled::OnDisable() {
    // The endpoint is kept, so the bar fills again when it is next enabled.
    stratpoint = 0;
    if (eng::Image* i = image.Get()) i->SetFillAmount(0);
}
