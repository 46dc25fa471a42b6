#pragma once

#include "puzzle/locks/typing/KeyboardLock.h"

namespace lk {

struct Sprite;

// A keyboard of pictures. Each key puts its picture in the next free place; fill the places in the right order.
class LockEnglishImageBase : public KeyboardLock {
public:
    static void Describe(Class<LockEnglishImageBase>& c);

    bool IsEmpty() const override { return m_ContentIndex == 0; }

protected:
    void OpenInit() override;
    void SetLightActive(bool active) override;

    Outcome Type(int key) override;
    void Btn_Delete() override;
    void Btn_Clear() override;
    void InitText() override;
    bool IsRight() const override { return IsFull() && m_MyKey == m_Key; }

private:
    bool IsFull() const { return m_ContentIndex >= std::ssize(m_Key); }
    void Put(int place, int key, Seconds fade);

    // The places, and how the room shows them.
    std::vector<Ref<Image>> m_ContentText;
    std::vector<Ref<Image>> m_MainContentText;
    // The picture of each key.
    std::vector<std::shared_ptr<Sprite>> m_ContentSprite;
    // The next place to fill.
    int m_ContentIndex = 0;
};

} // namespace lk
