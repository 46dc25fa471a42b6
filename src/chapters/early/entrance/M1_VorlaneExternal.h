#pragma once

#include "puzzle/rooms/MPanelBase.h"

namespace lk {

class Text;

// The yard before the building, where chapter 1 begins: two lines of titles, and then a thread on the phone.
class M1_VorlaneExternal : public MPanelBase {
public:
    static void Describe(Class<M1_VorlaneExternal>& c);

    void Opened() override;

private:
    Routine OpeningTitles();
    void OpenPhone();

    Ref<Node> m_BlankScreen;
    std::vector<Ref<Text>> m_Text;
};

} // namespace lk
