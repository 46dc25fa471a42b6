#pragma once

#include "puzzle/locks/KeyLock.h"
#include "puzzle/locks/swapping/Swapping.h"

namespace lk {

class OperationItem;

// The viewing room's photo shelf, a swap lock whose missing photos the player brings. With a photo's item selected, a
// tap on an empty frame sets it there; once all are in, tap two frames to exchange their photos, until they stand in
// the right order. The photos set in are kept over a restart.
class M3VRWallCabinetLock : public KeyLock {
public:
    static constexpr int kEmpty = -1;

    static void Describe(Class<M3VRWallCabinetLock>& c);

    int chooseIndex = Swapping::kNoChoice;
    Ref<OperationItem> NextPlacement() const;

private:
    void RandomInit() override;
    Outcome Btn_TriggerClick(int frame) override;
    void Show(std::span<const int> key) override;

    std::vector<Ref<Image>> m_PhotoImage;
    std::vector<Ref<Image>> m_MainPhotoImage;
    std::vector<std::shared_ptr<Sprite>> m_PhotoSprite;
    std::vector<std::shared_ptr<Sprite>> m_Main1PhotoSprite;
    std::vector<std::shared_ptr<Sprite>> m_Main2PhotoSprite;
    std::vector<Ref<OperationItem>> m_PhotoItem;
};

} // namespace lk
