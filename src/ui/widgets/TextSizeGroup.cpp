/*
 * Finds the size each text could take alone and caps the whole group at the smallest. A stored
 * copy of the words and box sizes lets Fit return early while nothing has changed.
 */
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

// Compared in place, since this runs every frame and the texts seldom change.
bool TextSizeGroup::IsAsSeen() const
{
    std::size_t i = 0;
    for (const Ref<Text>& text : m_Texts) {
        if (!text)
            continue;
        // Counts only the texts that exist, so m_Seen has no gaps for empty references.
        if (i == m_Seen.size() || m_Seen[i].text != text->GetText() || m_Seen[i].size != text->GetNode().Size())
            return false;
        ++i;
    }
    return i == m_Seen.size();
}

void TextSizeGroup::Fit()
{
    if (IsAsSeen())
        return;
    std::vector<Seen> seen;
    seen.reserve(m_Texts.size());
    for (const Ref<Text>& text : m_Texts)
        if (text)
            seen.push_back({text->GetText(), text->GetNode().Size()});
    m_Seen = std::move(seen);

    int size = m_MaxSize;
    for (const Ref<Text>& text : m_Texts) {
        if (!text || text->GetText().empty())
            continue;
        text->SetBestFit(true);
        // The last pass lowered the maximum to the shared size, so the full range must come back
        // before measuring or the group could never grow again.
        text->SetBestFitRange(m_MinSize, m_MaxSize);
        size = std::min(size, static_cast<int>(text->Layout().fontSize));
    }
    // Fits of 24, 18 and 27 give 18 for all.
    size = std::max(size, m_MinSize);
    for (const Ref<Text>& text : m_Texts)
        if (text)
            text->SetBestFitRange(m_MinSize, size);
}

} // namespace lk
