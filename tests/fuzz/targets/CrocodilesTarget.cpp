// The crocodile list is content edited by hand. Its reader takes the number of skins the art
// has; here the first byte gives it, so odd counts (none, fewer than the list needs) are met.
#include "fuzz/FuzzTargets.h"
#include "fuzz/targets/FuzzSupport.h"
#include "menus/CrocodileCatalog.h"

namespace fuzz {

int Crocodiles(const std::uint8_t* data, std::size_t size) {
    QuietLogs();
    if (size == 0) return 0;
    CrocodileCatalog c;
    (void)CrocodileCatalog::Parse(Text(data + 1, size - 1), CrocodileCatalog::kFile, data[0] % 32,
                                  &c);
    if (c.fromFile) (void)c.At(static_cast<int>(data[0]) - 128);
    return 0;
}

}  // namespace fuzz

CROC_FUZZ_ENTRY(fuzz::Crocodiles)
