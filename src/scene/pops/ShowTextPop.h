#pragma once

#include "scene/pops/PopBase.h"

namespace lk {

// A plain pop that carries a text id.
class ShowTextPop : public PopBase {
public:
    static void Describe(Class<ShowTextPop>& c)
    {
        c.Field("m_LanguageKey", &ShowTextPop::m_LanguageKey, IdKind::Text);
        c.Method("Btn_ShowText", [](ShowTextPop&) {});
    }

    std::string m_LanguageKey;
};

} // namespace lk
