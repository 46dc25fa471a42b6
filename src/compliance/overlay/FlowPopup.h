#pragma once

#include "compliance/Authentication_Flow.h"

namespace lk {

// A popup that the flow waits for. There is at most one of each class.
template <class Popup>
class FlowPopup : public Component {
public:
    static inline Ref<Popup> instance;

protected:
    static Ref<Popup> Create(std::string_view prefab, Action closeAction)
    {
        instance = Authentication_Flow::Open<Popup>(prefab);
        instance->closeAction = std::move(closeAction);
        return instance;
    }

    // Leaves the overlay, and lets the flow go on.
    void Closed()
    {
        const Action proceed = std::exchange(closeAction, {});
        instance = nullptr;
        Authentication_Flow::RmoveChild(this);
        proceed();
    }

    Action closeAction;
};

} // namespace lk
