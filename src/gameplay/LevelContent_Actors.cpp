// The "actors" of a level: {"type", ...} with the keys its type reads.
//   "boost":       "position", "color" ("blue" | "yellow")
//   "failZone":    "position", "size"
//   "rival":       "route" (a crocodile racing to the finish), "speed"?
//   "fleeingBoat": "route", "loop"?, "near"?, "far"? (m/s close to / away from the crocodile)
//   "thief":       "route" (walked once), "speed"?, "position" (his mate, who freezes)
//   "policeChase": nothing (the level's police run after the crocodile)
//   "policeCar":   "route" (start, stop), "points" (where the officers stand), "position" (post)
//   "arrow":       nothing (an arrow over the crocodile points at the current checkpoint)
//   "waterfall", "drain": "position", "size", "yaw"?
//   "turntable", "sign":  "position", "yaw"?
//   "dockWorks":   "position", "yaw"? (a parked van and the dock's sounds; the level's last
//                  checkpoint stops the work when it comes out and the van when reached)
#include "gameplay/LevelContent_Actors.h"

#include <map>
#include <set>

using nlohmann::json;
using Reader = eng::JsonReader;

namespace {

constexpr size_t kMaxActors = 40;
constexpr size_t kMaxRoute = 40;

enum Needs : unsigned {
    kPosition = 1,
    kRoute = 2,
    kColor = 8,
    kPoints = 16,
};

const std::map<std::string, unsigned> kTypes = {
    {"boost", kPosition | kColor},
    {"failZone", kPosition},
    {"rival", kRoute},
    {"fleeingBoat", kRoute},
    {"thief", kRoute | kPosition},
    {"policeChase", 0},
    {"policeCar", kRoute | kPoints | kPosition},
    {"arrow", 0},
    {"waterfall", kPosition},
    {"drain", kPosition},
    {"turntable", kPosition},
    {"sign", kPosition},
    {"dockWorks", kPosition},
};

const eng::Region kSizes{{0.2f, 0.2f, 0.2f}, {200, 60, 200}, "0.2 to 200 m"};

bool ReadPoints(Reader& r, const json& obj, const std::string& path, const char* key, bool required,
                const eng::Region& world, std::vector<eng::Vec3>* out) {
    const json* list = r.Array(obj, path, key, required, required ? 2 : 0, kMaxRoute);
    if (!list) return r.ok();
    for (size_t i = 0; i < list->size(); ++i) {
        eng::Vec3 p;
        if (!r.Vec3Value((*list)[i], Reader::At(Reader::Join(path, key), i), &p, world))
            return false;
        out->push_back(p);
    }
    return true;
}

bool ReadActor(Reader& r, const json& a, const std::string& path, const eng::Region& world,
               ActorSpec* out) {
    if (!a.is_object()) return r.Fail(path, "an object", &a);
    if (!r.Known(a, path,
                 {"type", "position", "size", "yaw", "route", "points", "color", "loop", "speed",
                  "near", "far"}))
        return false;
    std::set<std::string> names;
    for (const auto& [name, needs] : kTypes) names.insert(name);
    if (!r.OneOf(a, path, "type", &out->type, names)) return false;
    unsigned needs = kTypes.at(out->type);
    if (!r.Vec3(a, path, "position", &out->position, world, (needs & kPosition) != 0) ||
        !r.Vec3(a, path, "size", &out->size, kSizes, false) ||
        !r.Number(a, path, "yaw", &out->yaw, -360, 360, false) ||
        !ReadPoints(r, a, path, "route", (needs & kRoute) != 0, world, &out->route) ||
        !ReadPoints(r, a, path, "points", (needs & kPoints) != 0, world, &out->points) ||
        !r.Number(a, path, "speed", &out->speed, 0.1f, 30, false) ||
        !r.Number(a, path, "near", &out->nearSpeed, 0, 30, false) ||
        !r.Number(a, path, "far", &out->farSpeed, 0, 30, false))
        return false;
    if (!r.Bool(a, path, "loop", &out->loop)) return false;
    if (!r.OneOf(a, path, "color", &out->color, {"blue", "yellow"}, (needs & kColor) != 0))
        return false;
    return true;
}

}  // namespace

bool ReadLevelActors(Reader& r, const json& level, const std::string& path,
                     const eng::Region& world, std::vector<ActorSpec>* out) {
    const json* list = r.Array(level, path, "actors", false, 0, kMaxActors);
    if (!list) return r.ok();
    for (size_t i = 0; i < list->size(); ++i) {
        ActorSpec a;
        if (!ReadActor(r, (*list)[i], Reader::At(Reader::Join(path, "actors"), i), world, &a))
            return false;
        out->push_back(std::move(a));
    }
    return true;
}
