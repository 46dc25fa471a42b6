#pragma once

#include "compliance/overlay/FlowPopup.h"

namespace lk {

class Text;

// Offers to take over, without a new check, the identity that the cloud holds for this device.
class Pop_AlreadyRegister : public FlowPopup<Pop_AlreadyRegister> {
public:
    static void Describe(Class<Pop_AlreadyRegister>& c);

    // Whether the identity record in memory holds both a name and a number.
    static bool HasIdentity();
    static Ref<Pop_AlreadyRegister> Open(Action closeAction);

private:
    void Start() override;
    void OnBtn_KnowClick();
    void OnBtn_Cancel();

    Ref<Text> cardID;
};

} // namespace lk
