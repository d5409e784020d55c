#pragma once
// The free-mode quests, read from data/quests.json:
//   {"slots": n (3..6), "tutorialQuest": quest, "quests": [quest ...] (more than n),
//    "spawnPoints"?: {kind: [[x, y, z] ...]}}
//   quest = {"questNo": from 1 (unique), "questAnimal": kind, "enemyCount": 1.., "rewardAmount":
//            0.., "image": sprite, "questInfo": text, "spawnAnimal"?: bool}
// kind is a QuestAnimal name ("Rabbit", "Deer" ...). spawnPoints gives the placement points of
// the kinds that place creatures: one point for a single creature, sheep and zebras one per
// point; a quest that spawns a placed kind needs its points. Unknown keys are refused.
//
// The file is validated when loaded. A bad file is logged as one error naming the file, the
// key and what was expected, and the game plays the built-in quest list instead.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/MathTypes.h"
#include "session/FreeModeQuest.h"

struct QuestContent {
    int slots = 3;
    FreeModeQuest tutorialQuest;
    std::vector<FreeModeQuest> quests;
    std::map<QuestAnimal, std::vector<eng::Vec3>> spawnPoints;
    bool fromFile = false;  ///< false: the built-in list is played

    static constexpr const char* kFile = "quests.json";
    static constexpr int kMinSlots = 3;
    static constexpr int kMaxSlots = 6;

    /// Parses quests.json text; on failure returns "file: key: expected ..., got ...".
    static std::optional<std::string> Parse(std::string_view text, std::string_view file,
                                            QuestContent* out);
    /// The file in `dir`, or the built-in list when it is missing or bad (logged).
    static QuestContent Load(const std::filesystem::path& dir);
    /// Load of the content directory (LevelContent::Directory()), cached per application.
    static const QuestContent& Current();
    static QuestContent Fallback();

  private:
    static std::optional<std::string> FromDocument(const nlohmann::json& doc, std::string_view file,
                                                   QuestContent* out);
};
