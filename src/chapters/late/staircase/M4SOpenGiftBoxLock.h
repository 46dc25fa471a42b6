#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

class Image;

// A gift box tied with ribbons, to be cut one after another. Once the last is cut the paper comes away: from a box of
// mooncakes if they were cut in the right order and the couplets are up, else from an empty box, after which the box
// is tied up again. Entry i of the key is the turn in which ribbon i was cut, counted from 0; -1 while it is whole.
class M4SOpenGiftBoxLock : public LockBase {
public:
    static constexpr int kWhole = -1;

    static void Describe(Class<M4SOpenGiftBoxLock>& c);

    void LockOpen() override;
    void LockReset() override;
    // Shows or hides every cut mark, at once or fading.
    void UpdatemScissor(bool isShow, bool IsAnim);

protected:
    void InitOnce() override;
    void OpenInit() override;
    void OnOpen() override;
    Outcome Btn_TriggerClick(int ribbon) override;
    bool IsWon() const override;
    void OnWrongAnswer() override;

private:
    Routine Unwrap(Ref<Image> box);
    Routine EmptyBox();
    // Ties the box up again as it first stood.
    void TieUp();

    std::vector<Ref<Image>> m_ScissorImage;
    Ref<Image> m_OpenImage;
    Ref<Image> m_WrappingPaperImage;
    Ref<Image> m_OpenMooncakeImage;
    int m_ContentIndex = 0;
    Vec2 m_InitWrappingPaperPosition{0};
};

} // namespace lk
