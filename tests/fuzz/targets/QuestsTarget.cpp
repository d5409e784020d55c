// The free-mode quest list is content edited by hand.
#include "fuzz/FuzzTargets.h"
#include "fuzz/targets/FuzzSupport.h"
#include "session/QuestContent.h"

namespace fuzz {

int Quests(const std::uint8_t* data, std::size_t size) {
    QuietLogs();
    QuestContent q;
    (void)QuestContent::Parse(Text(data, size), QuestContent::kFile, &q);
    return 0;
}

}  // namespace fuzz

CROC_FUZZ_ENTRY(fuzz::Quests)
