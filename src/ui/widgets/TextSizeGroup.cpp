#include "ui/widgets/TextSizeGroup.h"

#include "engine/ui/graphics/Text.h"

#include <algorithm>

namespace lk {

void TextSizeGroup::Describe(Class<TextSizeGroup>& c)
{
    c.Field("m_Texts", &TextSizeGroup::m_Texts);
    c.Field("m_MinSize", &TextSizeGroup::m_MinSize);
    c.Field("m_MaxSize", &TextSizeGroup::m_MaxSize);
}

void TextSizeGroup::Fit()
{
    std::vector<Seen> seen;
    seen.reserve(m_Texts.size());
    for (const Ref<Text>& text : m_Texts)
        if (text)
            seen.push_back({text->GetText(), text->GetNode().Size()});
    if (seen == m_Seen)
        return;
    m_Seen = std::move(seen);

    int size = m_MaxSize;
    for (const Ref<Text>& text : m_Texts) {
        if (!text || text->GetText().empty())
            continue;
        text->SetBestFit(true);
        text->SetBestFitRange(m_MinSize, m_MaxSize);
        size = std::min(size, static_cast<int>(text->Layout().fontSize));
    }
    size = std::max(size, m_MinSize);
    for (const Ref<Text>& text : m_Texts)
        if (text)
            text->SetBestFitRange(m_MinSize, size);
}

} // namespace lk
