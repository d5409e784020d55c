#pragma once
// Floating combat numbers over a character (widget data): each hit spawns a text that rises
// and fades over `lifetime` seconds of game time. Put it on a child object: hiding that
// object hides the numbers.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace eng {

class CombatText : public Component {
  public:
    struct Entry {
        std::string text;
        Vec3 position;  ///< world, rising
        Color color;
        float age = 0;
    };
    float lifetime = 1.0f;
    float riseSpeed = 1.0f;  ///< metres per second
    Color color = Color::Hex(0xffd23c);

    /// A damage number ("25"; whole numbers, rounded).
    void Spawn(float amount);
    void Spawn(std::string text, Color c);
    const std::vector<Entry>& entries() const { return entries_; }
    /// 1 when new, 0 when gone.
    float Opacity(const Entry& e) const;

    void Update() override;

  private:
    std::vector<Entry> entries_;
};

}  // namespace eng
