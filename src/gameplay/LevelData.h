#pragma once
// Marker on a level template built by LevelSpawningManager.
#include "platform/core/Component.h"

class LevelData : public eng::Component {};
