#pragma once

#include "engine/scene/Component.h"

namespace lk {

// What the two archive popups share: they live in the compliance overlay, and only with the storage permission.
class ArchivePopup : public Component {
public:
    static void Describe(Class<ArchivePopup>& c) { c.Method("Btn_Close", &ArchivePopup::Btn_Close); }

    void Btn_Close();

protected:
    static void OpenTemplate(std::string_view path);
};

} // namespace lk
