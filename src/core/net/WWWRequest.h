#pragma once

#include "engine/scene/Component.h"

namespace lk {

// Fetches the text at an address, without a retry. Its node outlives the scene and belongs to whoever made it.
class WWWRequest : public Component {
public:
    // Calls back also after a failure, but not for an empty address.
    Routine IRequest(std::string url, Callback<const std::string&> onReadResult);
    // Whether the text that was last handed on came with an error.
    bool Failed() const { return m_Failed; }

private:
    void Start() override;

    bool m_Failed = false;
};

} // namespace lk
