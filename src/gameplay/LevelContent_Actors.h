#pragma once
// Reading the "actors" list of a level in levels.json (part of LevelContent's loader).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "gameplay/LevelContent.h"
#include "platform/store/JsonReader.h"

/// Appends the level's actors to `out`; false (with the reader's error set) on a bad entry.
bool ReadLevelActors(eng::JsonReader& r, const nlohmann::json& level, const std::string& path,
                     const eng::Region& world, std::vector<ActorSpec>* out);
