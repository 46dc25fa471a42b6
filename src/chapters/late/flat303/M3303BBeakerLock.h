#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

// The bottles by the stove in 303's back bedroom. A tap pours a bottle into the pot, one after another; when as
// many have been poured as the lid's coloured dots, the tea turns dark if the order was that of the dots and white
// if not, and the pours start again.
class M3303BBeakerLock : public LockBase {
public:
    static constexpr int kNotPoured = -1;

    static void Describe(Class<M3303BBeakerLock>& c);

    int Poured() const { return m_BeakerIndex; }
    bool IsPouring() const { return m_IsAnim; }

    void LockOpen() override;
    void LockReset() override;

private:
    void InitOnce() override;
    void OpenInit() override;
    Outcome Btn_TriggerClick(int beaker) override;

    Routine Pour(int beaker, Color into);
    void PutBottlesBack();
    void Clear();
    Color ColourOf(int beaker) const;
    Color FinalColour() const;

    std::vector<Ref<Image>> m_BeakerImage;
    std::vector<Ref<Image>> m_ShadowImage;
    std::vector<Color> m_BeakerColor;
    std::vector<Ref<Image>> m_NumberImage;
    std::vector<Vec2> m_InitBeakerPosit;
    Ref<Node> m_MoveTrans;
    Ref<Image> m_InfundeBeaker;
    Ref<Image> m_InfundeLiquid;
    Ref<Image> m_CompoundLiquid;
    int m_BeakerIndex = 0;
    bool m_IsAnim = false;
};

} // namespace lk
