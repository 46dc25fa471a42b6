#pragma once

#include "puzzle/locks/stepping/LockRotateBase.h"

namespace lk {

// A television with a row of knobs. Turn each to its answer; every turn also clicks on to the next channel.
class M1404LRTV : public LockRotateBase {
public:
    static void Describe(Class<M1404LRTV>& c);

private:
    void RandomInit() override;
    Outcome Btn_TriggerClick(int knob) override;
    void Btn_TV();
    void UpdateTV();

    // A picture for each channel, in the close-up and in the room, and a remark on it.
    std::vector<Ref<Node>> m_TV;
    std::vector<Ref<Node>> m_MainTV;
    std::vector<std::string> m_TVStr;
    Ref<Node> m_ChannelImage;
    Ref<Node> m_VisionChanel4;
    int m_Channel = 0;
};

} // namespace lk
