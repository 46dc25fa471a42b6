#pragma once

#include "engine/scene/Component.h"

namespace lk {

// Stores a done flag when the pop on its node opens, provided that the listed operations are done.
class OpenSaveComponent : public Component {
public:
    static void Describe(Class<OpenSaveComponent>& c);

    void DoOpen();
    bool IsLastCompleteItem() const;

private:
    std::string m_LastCompletesName;
    std::string openSaveKey;
};

} // namespace lk
