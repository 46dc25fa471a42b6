#pragma once

#include "engine/scene/Component.h"

namespace lk {

// Fetches the text at an address, without a retry. Its node outlives the scene and belongs to whoever made it.
class WWWRequest : public Component {
public:
    // Calls back also after a failure, but not for an empty address.
    Routine IRequest(std::string url, Callback<const std::string&> onReadResult);

private:
    void Start() override;
};

} // namespace lk
