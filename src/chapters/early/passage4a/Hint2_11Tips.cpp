#include "chapters/early/passage4a/Hint2_11Tips.h"

#include "engine/scene/Node.h"

namespace lk {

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
    // A key that is absent reads as one entry, and one of another lock's length is no answer for these dolls: then
    // they are not shown at all, rather than at heights that would mislead.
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
