#pragma once

#include "ui/windows/WindowBase.h"

class BagItemCfgsItem;

namespace lk {

class DebugGetBagItem;

// For developers: every item of the chapter being played, free for the taking.
class Window_GetBagItem : public WindowBase {
public:
    static void Describe(Class<Window_GetBagItem>& c);

    static void OpenWindow(Callback<Ref<Window_GetBagItem>> opened = {});

    void Open() override;
    void Btn_GetItem(const std::string& id);

private:
    void AddRow(const BagItemCfgsItem& item);

    Ref<DebugGetBagItem> m_item;
    Ref<Node> m_Content;
    // The ids on show. Their rows come first in listItems, and the rest of those are kept for another time.
    std::vector<std::string> options;
    std::vector<Ref<DebugGetBagItem>> listItems;
};

} // namespace lk
