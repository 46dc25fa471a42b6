#pragma once

#include "puzzle/rooms/MPanelBase.h"

namespace lk {

class OperationItem;

// Xiaoman's father's room in 404. His watch still beeps for the night shift that took him out at six, until it is
// taken.
class M4404BedroomMan : public MPanelBase {
public:
    static void Describe(Class<M4404BedroomMan>& c);

    void Opened() override;
    void Close() override;

private:
    bool IsWatchTaken() const;

    Ref<OperationItem> m_WatchItem;
    // The watch's done flag, for as long as the room has no operation for it.
    std::string m_WatchTaken = "TakeM4_Item7";
};

} // namespace lk
