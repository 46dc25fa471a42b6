#pragma once

#include "engine/scene/Component.h"

namespace lk {

// Turns the native messages of an ad bridge, sent to "Z_SDK/NativeCallBack", into events on the bus.
class NativeCallBack : public Component {
public:
    static inline Ref<NativeCallBack> Instance;

    static void Describe(Class<NativeCallBack>& c);

    // Does nothing without the node "Z_SDK".
    static void Create();

    void InterstitialClose(const std::string& text);
    void RewardClose(const std::string& text);
    void RewardCallBack(const std::string& text);
    void InitCallBack(const std::string& text);
    void AdLog(const std::string& text);
    void UidCallBack(const std::string& uid);
};

} // namespace lk
