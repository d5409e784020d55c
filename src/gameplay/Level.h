#pragma once
// The level data records a level root carries: its objective list and the kind of deaths
// that count for its kill objectives.
#include <cstdint>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// Which deaths count for a kill objective: people, animals, or none.
enum class LevelType : int32_t { Human = 0, Animal = 1, Progress = 2 };
/// Only Kill changes behaviour; Secure and Rescue are designer labels.
enum class ObjectiveTypes : int32_t { Secure = 0, Kill = 1, Rescue = 2 };

struct AssociatedObject {
    bool DisableOnNext = false;
    eng::Ref<eng::GameObject> AObject;
};

struct Objective {
    ObjectiveTypes type = ObjectiveTypes::Secure;
    /// For a kill objective, its length is the number of enemies to kill.
    std::vector<AssociatedObject> AsociatedObjects;
};

struct Level {
    /// In the order they must be completed; a level has at least one.
    std::vector<Objective> All;
    LevelType levelType = LevelType::Human;
};
