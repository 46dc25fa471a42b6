#include "chapters/late/altar/M4ALanternLock.h"

#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

const std::string kBookOrder = "M4R1BookLockm_Key";

} // namespace

void M4ALanternLock::Describe(Class<M4ALanternLock>& c)
{
    c.Field("m_LanternNumberImage", &M4ALanternLock::m_LanternNumberImage);
    c.Field("m_LanternSprite", &M4ALanternLock::m_LanternSprite);
}

// Without the books' order, or with one that names a book or a number this altar has not, the tags stay as drawn.
void M4ALanternLock::RandomInit()
{
    LockBase::RandomInit();
    const std::optional<std::vector<int>> books = GameDataMgr::GetIntArray(kBookOrder);
    if (!books)
        return;
    std::vector<std::shared_ptr<Sprite>> numbers;
    for (int lantern = 0; lantern < std::ssize(m_LanternNumberImage) && lantern < std::ssize(*books); ++lantern) {
        const int book = (*books)[lantern];
        if (book < 0 || book >= std::ssize(m_Key) || m_Key[book] < 0 || m_Key[book] >= std::ssize(m_LanternSprite))
            return;
        numbers.push_back(m_LanternSprite[m_Key[book]]);
    }
    for (int lantern = 0; lantern < std::ssize(numbers); ++lantern)
        m_LanternNumberImage[lantern]->SetSprite(numbers[lantern]);
}

} // namespace lk
