#include "chapters/early/passage4a/M2_Item2.h"

#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"

namespace lk {

void M2_Item2::Describe(Class<M2_Item2>& c)
{
    c.Field("m_LineImage", &M2_Item2::m_LineImage);
    c.Field("m_BreakLineImage", &M2_Item2::m_BreakLineImage);
}

void M2_Item2::Init(std::span<const std::string> itemNames)
{
    BagPopBase::Init(itemNames);
    const std::vector<int> mirrored = GameDataMgr::GetIntArray("M2P4ADoorLockm_Key").value_or(std::vector<int>{});
    const std::vector<int> upsideDown = GameDataMgr::GetIntArray("M2P4ADoorLockm_Key2").value_or(std::vector<int>{});
    const bool drawn = !mirrored.empty() && !upsideDown.empty();
    const auto show = [drawn](const std::vector<Ref<Image>>& lines, const std::vector<int>& bits) {
        for (std::size_t tile = 0; tile < lines.size(); ++tile)
            lines[tile]->GetNode().SetActive(drawn && tile < bits.size() && bits[tile] == 1);
    };
    show(m_LineImage, mirrored);
    show(m_BreakLineImage, upsideDown);
}

} // namespace lk
