#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

class AnimBase;
struct Sprite;

// A comic strip on the ladies' room wall, whose panels come alive when tapped. The strip above it shows the order of
// the answer; the lock opens once the panels have been tapped in that order, whatever was tapped before. The taps are
// judged as the panels come to rest.
class M3LRComicsLock : public LockBase {
public:
    static void Describe(Class<M3LRComicsLock>& c);

    void OnOpen() override;
    void OnClose() override;
    void LockReset() override;

    // The taps since the pop opened, one digit each.
    const std::string& Taps() const { return m_MyKeyStr; }

private:
    void RandomInit() override;
    Outcome Btn_TriggerClick(int panel) override;
    bool IsWon() const override;

    std::vector<Ref<Image>> m_IconImage;
    std::vector<std::shared_ptr<Sprite>> m_IconSprite;
    std::vector<Ref<AnimBase>> m_GetAttention;
    std::string m_KeyStr;
    std::string m_MyKeyStr;
};

} // namespace lk
