#pragma once
// The loading-screen package: LoadLevel(name) shows the screen's panel, loads the scene
// asynchronously and shows its progress on a bar and a label until the new scene takes over.
#include <string>

#include "platform/core/Component.h"

namespace eng {

class Scene;
class Slider;
class Text;

class LoadingScreen : public Component {
  public:
    Ref<GameObject> panel;  ///< shown while loading (inactive otherwise)
    Ref<Slider> bar;        ///< 0..1
    Ref<Text> label;        ///< "Loading N%"

    /// Loads `sceneName` behind the loading panel; unknown names are logged and ignored.
    void LoadLevel(const std::string& sceneName);
    bool loading() const { return loading_; }

    /// The first loading screen among the scene's objects, active or not.
    static LoadingScreen* FindInScene(Scene& scene);

  private:
    Routine Load(std::string sceneName);
    bool loading_ = false;
};

}  // namespace eng
