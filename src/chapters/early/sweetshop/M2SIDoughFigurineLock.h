#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

struct Sprite;

// The dough-figure stall: photos of what the man made, hung on a pole. Tap two photos in turn to swap them, and hang
// them in the order that Qiao Lin's drawing gives by its colours. The order is drawn once.
class M2SIDoughFigurineLock : public LockBase {
public:
    static void Describe(Class<M2SIDoughFigurineLock>& c);

    void LockOpen() override;
    void UpdatePhoto();

    // The slot chosen by the first of two taps; -1 none.
    int chooseIndex = -1;

protected:
    void OpenInit() override;
    void CloseInit() override;
    Outcome Btn_TriggerClick(int slot) override;

private:
    void FadeOutline(int slot, float alpha);

    std::vector<Ref<Image>> m_OutlineImage;
    std::vector<Ref<Image>> m_PhotoImage;
    std::vector<Ref<Image>> m_MainPhotoImage;
    std::vector<std::shared_ptr<Sprite>> m_PhotoSprite;
};

} // namespace lk
