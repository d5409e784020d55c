#pragma once
// Static copies of library models for dressing a map: a model is built once, its parts are
// merged into one mesh per material in the model's own space, and every copy placed after
// that is one object with one renderer per material. A jungle of hundreds of trees then costs
// a handful of instanced draws and a few renderers per tree, not dozens of objects each.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace eng {
class GameObject;
class Scene;
class Transform;
}  // namespace eng

struct BakedModel {
    struct Part {
        eng::MeshPtr mesh;  ///< the model's parts of one material, colours in the vertices
        eng::MaterialPtr material;
    };
    std::vector<Part> parts;
    eng::Bounds bounds;  ///< of the whole model, in its own space (metres)
};

class ArtBake {
  public:
    /// The model stored under `key`, built by `build` under a temporary object of `scene` the
    /// first time (that object is destroyed at the end of the frame, never drawn).
    static const BakedModel& Model(eng::Scene& scene, const std::string& key,
                                   const std::function<void(eng::Transform&)>& build);
    /// A copy of `model` under `parent`, standing at `position` turned by `yaw` degrees.
    /// `cullDistance` (metres at LOD bias 1, 0: none) goes to its renderers.
    static eng::GameObject& Place(eng::Scene& scene, eng::Transform& parent,
                                  const BakedModel& model, const std::string& name,
                                  eng::Vec3 position, float yaw = 0, float scale = 1,
                                  float cullDistance = 0);
};
