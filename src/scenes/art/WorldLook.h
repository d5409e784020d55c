#pragma once
// Sky, fog and ambient light of the two worlds, written into the scene's render settings:
// the jungle under a green haze, the city under a grey-blue one. Scene builders call one;
// the settings return to the defaults when the scene unloads.
namespace eng {
class Light;
}

class WorldLook {
  public:
    /// Jungle maps; `sun` (optional) becomes the warm sun with shadows.
    static void Jungle(eng::Light* sun = nullptr);
    /// City maps; `sun` (optional) becomes the paler sun with shadows.
    static void City(eng::Light* sun = nullptr);
};
