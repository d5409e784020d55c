#pragma once
// A light source. Directional lights shine along the object's forward axis; point and spot
// lights sit at its position and reach `range` metres.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace eng {

enum class LightType : uint8_t { Directional, Point, Spot };
enum class LightShadows : uint8_t { None, Hard, Soft };

class Light : public Component {
  public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;  ///< degrees, full cone
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    uint32_t cullingMask = ~0u;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
