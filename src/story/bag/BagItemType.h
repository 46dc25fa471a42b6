#pragma once

namespace lk {

// What a tap on an item in the bag does.
enum class BagItemType {
    Normal,        // selects it
    Prefab,        // opens its close-up
    BigPic,        // shows its picture large
    Merge,         // opens the merge pop
    Split,         // nothing
    BigPicUse,     // nothing
    SpecialPrefab, // opens its special pop
};

} // namespace lk
