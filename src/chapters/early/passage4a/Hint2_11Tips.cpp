#include "chapters/early/passage4a/Hint2_11Tips.h"

#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace lk {
namespace {

// The dolls' stands have five notches, and the dolls start on the lowest.
constexpr int kNotches = 5;
constexpr std::string_view kDolls = "HumanHeadMoveLock";

} // namespace

void Hint2_11Tips::Describe(Class<Hint2_11Tips>& c)
{
    c.Field("m_MoveHeadTrans", &Hint2_11Tips::m_MoveHeadTrans);
    c.Field("m_PedestalTrans", &Hint2_11Tips::m_PedestalTrans);
    c.Field("m_Distance", &Hint2_11Tips::m_Distance);
}

void Hint2_11Tips::TipsInit()
{
    if (m_RegionPos.empty()) {
        for (const Ref<Node>& head : m_MoveHeadTrans)
            m_RegionPos.push_back(head->AnchoredPosition());
        for (const Ref<Node>& pedestal : m_PedestalTrans)
            m_RegionSize.push_back(pedestal->SizeDelta());
    }
    // The marks by 404 may be seen before the dolls at the far end: they draw the dolls' heights then, and the dolls
    // read them. A stored key of another length is no answer for these dolls, and then nothing is shown rather than
    // heights that would mislead.
    if (m_OperationName == kDolls && !GameDataMgr::GetIntArray(KeyName()) && !m_MoveHeadTrans.empty()) {
        m_Key.assign(m_MoveHeadTrans.size(), 0);
        while (std::ranges::all_of(m_Key, [](int notch) { return notch == 0; })) {
            for (int& notch : m_Key)
                notch = Random::Range(0, kNotches);
        }
        GameDataMgr::SaveIntArray(KeyName(), m_Key);
    }
    const bool drawn = m_Key.size() == m_MoveHeadTrans.size();
    for (const Ref<Node>& head : m_MoveHeadTrans)
        head->SetActive(drawn);
    for (const Ref<Node>& pedestal : m_PedestalTrans)
        pedestal->SetActive(drawn);
    if (!drawn)
        return;
    for (std::size_t head = 0; head < m_Key.size(); ++head) {
        const Vec2 rise = m_Distance * static_cast<float>(m_Key[head]);
        m_MoveHeadTrans[head]->SetAnchoredPosition(m_RegionPos[head] + rise);
        if (head < m_PedestalTrans.size())
            m_PedestalTrans[head]->SetSizeDelta(m_RegionSize.at(head) + rise);
    }
}

} // namespace lk
