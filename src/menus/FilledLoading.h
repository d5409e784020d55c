#pragma once
// Fill animation of a loading image (the first child's image): runs endpoint/60 seconds.
#include "platform/core/Component.h"

namespace eng {
class Image;
}

class FilledLoading : public eng::Component {
  public:
    float stratpoint = 0;
    float endpoint = 50;
    eng::Ref<eng::Image> image;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
};
