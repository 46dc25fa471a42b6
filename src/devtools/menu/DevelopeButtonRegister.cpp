/*
 * Turns a page's calls into entries of the menu. The public forms go through Add, which puts the
 * page's folder before the path, splits off the last segment as the entry's name, builds the entry
 * with that name and lets DevViewMaker place it.
 */
#include "devtools/menu/DevelopeButtonRegister.h"

#include "devtools/menu/DevEntries.h"
#include "devtools/menu/DevViewMaker.h"

#include <fmt/format.h>

namespace lk::Zentor::Develope {

template <class Entry, class... Args>
void DevelopeButtonRegister::Add(std::string_view path, Args... args) const
{
    // With an empty foldRoot() the path "x" becomes "/x", so the folder is empty and the entry
    // lands in the root panel.
    const auto [folder, name] = DevViewMaker::SplitPath(fmt::format("{}/{}", foldRoot(), path));
    DevViewMaker::AddContent(folder, std::make_shared<Entry>(name, std::move(args)...));
}

void DevelopeButtonRegister::AddDelegateButton(std::string_view path, std::function<void()> action) const
{
    Add<DevButtonDelegate>(path, std::move(action));
}

void DevelopeButtonRegister::AddDelegateButton(TextSource path, std::function<void()> action) const
{
    // The text is asked for once here to place and name the entry; the source goes along as well.
    Add<DevButtonDelegate>(path(), std::move(action), path);
}

void DevelopeButtonRegister::AddLabel(std::string_view path, TextSource text) const
{
    Add<DevLabel>(path, std::move(text));
}

void DevelopeButtonRegister::AddDelegateButtonWithLabel(std::string_view path, TextSource text,
                                                        std::function<void()> action) const
{
    // The suffix keeps the two names apart within the folder: "a/b" gives the label "blabel" and
    // the button "b".
    AddLabel(fmt::format("{}label", path), std::move(text));
    if (action)
        AddDelegateButton(path, std::move(action));
}

void DevelopeButtonRegister::AddInput(std::string_view path, std::function<void(const std::string&)> changed) const
{
    Add<DevInput>(path, std::move(changed));
}

} // namespace lk::Zentor::Develope
