#pragma once

#include "devtools/menu/IDevGUIRenderer.h"

#include <memory>
#include <vector>

namespace lk::Zentor::Develope {

// A scrolling grid of entries, which fill its columns from top to bottom.
class DevPannel : public IDevGUIRenderer {
public:
    using Entry = std::shared_ptr<IDevGUIRenderer>;

    // It is laid out for the way that the screen is turned now.
    explicit DevPannel(std::string name);

    // An entry that it holds already is not added again.
    void AddContent(Entry entry);
    // The first of that name, or none.
    IDevGUIRenderer* FindChild(std::string_view name) const;
    const std::vector<Entry>& GetContents() const { return m_Contents; }

    // A panel has a place of its own.
    void OnGUI(DevGui& gui, Rect) override;

private:
    struct Layout {
        int perColumnShowCount;
        float ScrollViewY;
        float ScrollViewW;
        float ScrollViewH;
    };

    static constexpr Layout kPortrait{15, 100, 640, 1138};
    static constexpr Layout kLandscape{9, 30, 1136, 640};
    static constexpr float btnWidth = 200;
    static constexpr float btnHeight = 50;
    static constexpr float btnSpacing = 10;

    Rect PlaceOf(int index) const;

    Layout m_Layout;
    std::vector<Entry> m_Contents;
    Vec2 scrollPos{0};
};

} // namespace lk::Zentor::Develope
