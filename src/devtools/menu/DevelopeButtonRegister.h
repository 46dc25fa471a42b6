#pragma once

#include "devtools/menu/IDevGUIRenderer.h"

#include <memory>

namespace lk::Zentor::Develope {

// A page of the menu. It lives as long as the process, and must be listed in DevUtility::CreateInherit.
class DevelopeButtonRegister {
public:
    virtual ~DevelopeButtonRegister() = default;

    // Adds the page's entries.
    virtual void Init() = 0;
    // The page's folder; empty for the root panel.
    virtual std::string foldRoot() const = 0;
    // Pages add their entries in rising order of this.
    virtual int index() const = 0;

protected:
    // Paths lead from the page's folder, and their last segment is the entry's name.
    void AddDelegateButton(std::string_view path, std::function<void()> action) const;
    void AddDelegateButton(TextSource path, std::function<void()> action) const;
    void AddLabel(std::string_view path, TextSource text) const;
    // Without an action there is only the label.
    void AddDelegateButtonWithLabel(std::string_view path, TextSource text, std::function<void()> action) const;
    void AddInput(std::string_view path, std::function<void(const std::string&)> changed) const;

private:
    template <class Entry, class... Args>
    void Add(std::string_view path, Args... args) const;
};

} // namespace lk::Zentor::Develope
