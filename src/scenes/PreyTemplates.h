#pragma once
// Templates of everything the crocodile can kill, eat or wreck: people and animals (AI-driven,
// or scripted where a level wants them to stay put), healing food, pets, destructible props of
// the three sizes, boats that release a swimmer, coins, loot-box coins and try-a-skin zones.
// Level content names them by kind.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Template.h"

/// The template of `kind` ("deer", "police", "crate_small", ...), or null for an unknown kind.
const eng::Template* FindPreyTemplate(std::string_view kind);
/// Every kind, in a stable order.
const std::vector<std::string>& PreyKindNames();

/// The props, boats, coins and zones, by kind (PreyTemplates_Props.cpp).
std::vector<std::pair<std::string, eng::Template>> PropTemplates();
