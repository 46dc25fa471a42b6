/*
 * Keeps a panel's entries in order and lays them out in a grid that fills each column from the top
 * before starting the next, inside a scroll view.
 */
#include "devtools/menu/DevPannel.h"

#include "devtools/menu/DevGUIRenderer.h"
#include "engine/base/Logging.h"

namespace lk::Zentor::Develope {

DevPannel::DevPannel(std::string name)
    : IDevGUIRenderer(std::move(name))
    , m_Layout(DevGUIRenderer::IsLandscape() ? kLandscape : kPortrait)
{
}

void DevPannel::AddContent(Entry entry)
{
    // Refuses only the same object twice. Different entries may share a name, and FindChild then
    // returns the first.
    if (std::ranges::find(m_Contents, entry) == m_Contents.end())
        m_Contents.push_back(std::move(entry));
}

IDevGUIRenderer* DevPannel::FindChild(std::string_view name) const
{
    const auto found = std::ranges::find(m_Contents, name, &IDevGUIRenderer::NameID);
    return found != m_Contents.end() ? found->get() : nullptr;
}

void DevPannel::OnGUI(DevGui& gui, Rect)
{
    // Counted before drawing, so an entry added by a click waits for the next frame.
    const int count = static_cast<int>(m_Contents.size());
    // With 8 to a column, 9 entries need 9 / 8 + 1 = 2 columns.
    const int columns = count / m_Layout.perColumnShowCount + 1;
    const Rect view{{0, m_Layout.ScrollViewY}, {m_Layout.ScrollViewW, m_Layout.ScrollViewY + m_Layout.ScrollViewH}};
    gui.ScrollView(view, {btnWidth * columns, m_Layout.ScrollViewH}, scrollPos, [&] {
        // One by one, so that an action that fails does not leave the view half drawn and never ended.
        for (int i = 0; i < count; ++i)
            Guarded([&] { m_Contents[i]->OnGUI(gui, PlaceOf(i)); });
    });
}

Rect DevPannel::PlaceOf(int index) const
{
    const Vec2 size{btnWidth, btnHeight};
    // With 8 to a column, index 9 falls in column 1, row 1, both counted from 0.
    const Vec2 cell(index / m_Layout.perColumnShowCount, index % m_Layout.perColumnShowCount);
    const Vec2 corner = cell * (size + btnSpacing);
    return {corner, corner + size};
}

} // namespace lk::Zentor::Develope
