#pragma once
// Templates ("prefabs"): functions that build an object tree, instantiated at run time.
#include <functional>
#include <string>

#include "platform/core/MathTypes.h"

namespace eng {

class GameObject;
class Transform;
class Object;

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Builds a copy of `t` under `parent` (or at the root of the active scene). Its components
/// awake after the whole tree is built.
GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
GameObject* Instantiate(const Template& t, Vec3 position, Quat rotation,
                        Transform* parent = nullptr);

/// Destroys an object or component at the end of the frame (or after `delay` game seconds).
void Destroy(Object* obj, float delay = 0);
void DontDestroyOnLoad(GameObject& go);

}  // namespace eng
