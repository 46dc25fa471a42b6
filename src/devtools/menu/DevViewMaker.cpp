/*
 * Walks from DevGUIRenderer::root() down a path, one segment at a time, and adds the entry to the
 * panel where the walk ends. A folder is a pair: a panel, and a button in the parent that leads to
 * it. The parent holds just the button, so a later lookup of the folder goes through the button to
 * its panel.
 */
#include "devtools/menu/DevViewMaker.h"

#include "core/extensions/TextExtensions.h"
#include "devtools/menu/DevEntries.h"
#include "devtools/menu/DevGUIRenderer.h"
#include "engine/base/Logging.h"

#include <cxxabi.h>

namespace lk::Zentor::Develope::DevViewMaker {

namespace {

std::string ClassOf(const IDevGUIRenderer& entry)
{
    // The demangled name is a malloc'ed buffer, hence std::free as the deleter. On failure it is
    // null, and the result is empty.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(entry).name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : "";
}

DevPannel& MakeFolder(DevPannel& parent, const std::string& name)
{
    const auto panel = std::make_shared<DevPannel>(name);
    // The back button is added first, so it heads the folder. It gets a plain pointer, which does
    // not keep the parent alive.
    panel->AddContent(std::make_shared<DevButtonBack>("返回", &parent));
    parent.AddContent(std::make_shared<DevButtonNext>(name, panel));
    return *panel;
}

DevPannel& Enter(DevPannel& parent, const std::string& name)
{
    IDevGUIRenderer* entry = parent.FindChild(name);
    if (!entry)
        return MakeFolder(parent, name);
    if (auto* panel = dynamic_cast<DevPannel*>(entry))
        return *panel;

    const auto* linker = dynamic_cast<IDevGUILinkerCommand*>(entry);
    if (linker && linker->NextPannel())
        return *linker->NextPannel();

    if (linker)
        LogError("<color=red>{}</color> 没有下级界面", name);
    else
        LogError("<color=red>{}</color> type=={} , 不是 IDevGUIContainer 类型", name, ClassOf(*entry));
    // The walk goes on from the parent: in "a/b/c", if b is a label, c is looked for in a.
    return parent;
}

} // namespace

EntryPath SplitPath(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return {"", std::string(path)};

    std::string_view folder = path.substr(0, slash);
    // "a//b" gives folder "a" and name "b"; "/b" gives an empty folder, which means the root
    // panel.
    while (folder.ends_with('/'))
        folder.remove_suffix(1);
    return {std::string(folder), std::string(path.substr(slash + 1))};
}

void AddContent(std::string_view folder, DevPannel::Entry entry)
{
    DevPannel* panel = &DevGUIRenderer::root();
    for (const std::string& segment : Split(folder, '/')) {
        if (!segment.empty())
            panel = &Enter(*panel, segment);
    }
    panel->AddContent(std::move(entry));
}

} // namespace lk::Zentor::Develope::DevViewMaker
