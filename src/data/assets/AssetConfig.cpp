#include "data/assets/AssetConfig.h"

#include "core/extensions/TextExtensions.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Logging.h"

namespace lk::AssetConfig {

void Parse()
{
    constexpr std::size_t kMd5Length = 32;

    ABNameMap.clear();
    const auto list = requestType != AssetRequestEnum::Builtin ? Resources::Load<TextAsset>("abmd5") : nullptr;
    if (!list)
        return;
    for (const std::string& piece : Split(list->Bytes(), ',')) {
        const std::string entry(Trim(piece));
        if (entry.empty())
            continue;
        const auto mark = entry.rfind('_');
        if (mark == entry.npos || entry.size() - mark - 1 < kMd5Length) {
            LogWarning("abmd5: '{}' is not a bundle name, '_' and an MD5", entry);
            continue;
        }
        const std::string name = entry.substr(0, mark);
        ABNameMap[name] = {name, entry.substr(mark + 1, kMd5Length), entry};
    }
}

const ABConfig& GetAbConfig(const std::string& abName)
{
    return ABNameMap.try_emplace(abName, ABConfig{abName, "", abName}).first->second;
}

} // namespace lk::AssetConfig
