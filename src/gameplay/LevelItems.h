#pragma once
// Marker on the item groups of a level template.
#include "platform/core/Component.h"

class LevelItems : public eng::Component {};
