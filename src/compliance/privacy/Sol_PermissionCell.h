#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Image;
class Text;
struct PermissionItem;

// A row of the privacy prompt.
class Sol_PermissionCell : public Component {
public:
    static void Describe(Class<Sol_PermissionCell>& c);

    void Show(const PermissionItem& item);

private:
    Ref<Text> name;
    Ref<Text> des;
    Ref<Image> icon;
};

} // namespace lk
