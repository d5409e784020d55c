#pragma once
// One look for the random terrain: its textures, one terrain layer each, in order (the first
// covers the ground; the others are there for painting).
#include <string>
#include <vector>

struct TerrainTexture {
    std::vector<std::string> Textures;
};
