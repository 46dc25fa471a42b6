#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace lk {

class Text;

// Sets a group of best-fit texts, such as the words of a couplet, at one size: the largest at which every one of them
// fits its box. A text that changes (a new language) sizes the group again.
class TextSizeGroup : public Component {
public:
    static void Describe(Class<TextSizeGroup>& c);

    std::vector<Ref<Text>> m_Texts;
    int m_MinSize = 9;
    int m_MaxSize = 30;

private:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();
    bool IsAsSeen() const;

    struct Seen {
        std::string text;
        Vec2 size{};
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> m_Seen;
};

} // namespace lk
