#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Text;

// The prescription that the lantern throws on the wall: the doctor's text, with the names of the acupoints that the
// figure in 303 takes filled in, in the order of their number.
class M3SRPrescriptionLookDetails : public Component {
public:
    static void Describe(Class<M3SRPrescriptionLookDetails>& c);

    void SetText();

    // The acupoints that the figure's answer names: their numbers, lowest first. Draws and keeps that answer if the
    // figure has not been met yet, so that the wall and the figure always agree.
    static std::vector<int> Acupoints();

private:
    Ref<Text> m_Text;
    std::string m_TextId;
};

} // namespace lk
