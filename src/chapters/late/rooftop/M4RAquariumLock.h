#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

class Image;
struct Sprite;

// Granny He's goldfish basin on the roof. The first fish swim in the order of the office drawer's goldfish lock, in
// black; the seventh is red, and those after it are red or black at random. It takes no taps.
class M4RAquariumLock : public LockBase {
public:
    static constexpr const char* kDrawerKey = "M4R1DrawerLockm_Key";

    static void Describe(Class<M4RAquariumLock>& c);

    const std::vector<int>& Fish() const { return m_Fish; }
    const std::vector<int>& Colours() const { return m_TypeKey; }

protected:
    void RandomInit() override;
    Outcome Btn_TriggerClick(int /*index*/) override { return Outcome::Refused; }

private:
    void ShowFish();

    std::vector<Ref<Image>> m_Goldfish;
    std::vector<int> m_TypeKey;
    std::vector<std::shared_ptr<Sprite>> m_BlackGoldfish;
    std::vector<std::shared_ptr<Sprite>> m_RedGoldfish;
    std::vector<int> m_Fish;
};

} // namespace lk
