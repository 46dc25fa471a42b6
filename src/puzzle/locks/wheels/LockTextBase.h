#pragma once

#include "engine/ui/graphics/Text.h"
#include "puzzle/locks/LockParts.h"
#include "puzzle/locks/wheels/LockTextItem.h"
#include "puzzle/locks/wheels/WheelLock.h"

namespace lk {

// Wheels with numbers or words on them, m_MaxKey values each. Set the first ones right, as many as the answer is long.
// Reset and Skip leave the wheels as they stand.
class LockTextBase : public WheelLock {
public:
    static void Describe(Class<LockTextBase>& c)
    {
        c.Field("m_ContentTrans", &LockTextBase::m_ContentTrans);
        c.Field("m_MainContentTrans", &LockTextBase::m_MainContentTrans);
    }

    // Both settle a slide that runs, so that the wheels stand still where they are.
    void LockOpen() override
    {
        if (m_IsSkip)
            Show(m_MyKey);
        LockBase::LockOpen();
    }
    void LockReset() override
    {
        LockBase::LockReset();
        Show(m_MyKey);
    }

protected:
    void InitOnce() override
    {
        for (const Ref<LockTextItem>& wheel : m_ContentTrans)
            wheel->Init(m_IsSlider, m_ItemSpace);
        WheelLock::InitOnce();
    }

    bool IsWon() const override { return StartsWith(m_MyKey, m_Key); }
    LockWheel& WheelAt(int wheel) const override { return *m_ContentTrans.at(wheel); }
    int ValueCount(int /*wheel*/) const override { return m_MaxKey; }
    void ShowCopy(int wheel, int value) override
    {
        if (const Ref<Text> copy = PartAt(m_MainContentTrans, wheel))
            copy->SetText(m_ContentTrans[wheel]->TextOf(value));
    }

private:
    // The wheels, and how the room shows them.
    std::vector<Ref<LockTextItem>> m_ContentTrans;
    std::vector<Ref<Text>> m_MainContentTrans;
};

} // namespace lk
