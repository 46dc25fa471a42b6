#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Text;

namespace Language {

// Shows a text id in the player's language; looks it up when enabled and on the event LanguageChanged.
class LanguageTextComponent : public Component {
public:
    static void Describe(Class<LanguageTextComponent>& c);

    virtual std::string LanguageID() const { return m_LanguageID; }

    // Shows these very words on its node, through the text field if the text belongs to one.
    void SetValue(const std::string& value) const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();

    std::string m_LanguageID;
    std::vector<Ref<Text>> m_Targets;
    std::optional<std::string> m_ShownLanguage;
};

} // namespace Language

} // namespace lk
