/*
 * One row of the archive list, which is given a path and then restores or deletes that archive.
 */
#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Text;

// One archive in Pop_ArchivList.
class Pop_ArchivListItem : public Component {
public:
    static void Describe(Class<Pop_ArchivListItem>& c);

    void SetData(const std::string& path);

private:
    void Btn_DelArchiv();
    void Btn_RecoveryArchiv();

    Ref<Text> m_ArchivName;
    // Kept because the label shows only the stem.
    std::string fullPath;
};

} // namespace lk
