#pragma once

#include "chapters/late/WashingLine.h"
#include "core/extensions/CustomArrays.h"
#include "puzzle/locks/KeyLock.h"

namespace lk {

class Image;
struct Sprite;

// Washing on the rooftop line. A tap takes a piece down, a tap on another exchanges the two, and a tap on the one
// taken down hangs it back. It opens when every two neighbours share a colour, in whatever order; the key holds the
// piece at each place, and the washing seen from the roof follows it.
class M4RWashLock : public KeyLock {
public:
    static void Describe(Class<M4RWashLock>& c);

    WashingLine Board() const;
    void LockReset() override;
    void LockOpen() override;

    int m_TouchIndex = WashingLine::kNoChoice;

protected:
    void RandomInit() override;
    bool IsWon() const override;

private:
    Outcome Btn_TriggerClick(int place) override;
    void Show(std::span<const int> key) override;
    Routine Exchange(int first, int second);
    void HangAll();

    std::vector<Ref<Image>> m_WashImage;
    std::vector<std::shared_ptr<Sprite>> m_WashSprite;
    std::vector<Ref<Image>> m_MainWashImage;
    std::vector<std::shared_ptr<Sprite>> m_MainWashSprite;
    std::vector<Ref<Image>> m_ShadowImage;
    std::vector<CustomArrays> m_ColorKeyArray;
    std::vector<Vec2> m_InitPostion;
};

} // namespace lk
