#pragma once

#include "scene/pops/PopBase.h"

namespace lk {

class LockBase;
class OperationBase;

// A pop that sets up what lies in it: the view of a bag item, a close-up, and every lock.
class BagPopBase : public PopBase {
public:
    static void Describe(Class<BagPopBase>& c);

    void Init(std::span<const std::string> itemNames = {}) override;
    void OnOpen() override;

protected:
    void NameAfter(std::span<const std::string> itemNames);

    std::string m_BagItemName;
    // Only for pops outside rooms, since a room initialises its operations itself.
    std::vector<Ref<OperationBase>> m_Operations;
    std::vector<Ref<LockBase>> m_LockBase;
};

} // namespace lk
