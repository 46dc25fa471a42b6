#pragma once

#include "chapters/early/courtyard/PenBoard.h"
#include "puzzle/locks/KeyLock.h"

namespace lk {

// Xiaoman's pencil case. Pressing a standing pen tips over or stands up the pens linked to it; a lying pen cannot be
// pressed. Stand and lay the pens as the answer has them. Lying pens are greyed and sink behind the others.
class M2_Item13 : public KeyLock {
public:
    static void Describe(Class<M2_Item13>& c);

    PenBoard Board() const;
    void SetImage(std::span<const int> key);

private:
    Outcome Btn_TriggerClick(int pen) override;
    void Show(std::span<const int> key) override { SetImage(key); }

    std::vector<Ref<Image>> m_PenImage;
    std::vector<std::shared_ptr<Sprite>> m_HorizontalSprite;
    std::vector<std::shared_ptr<Sprite>> m_VerticalSprite;
    std::vector<CustomArrays> m_PenIndexArray;
};

} // namespace lk
