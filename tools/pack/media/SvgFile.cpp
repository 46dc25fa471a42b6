/*
 * Reads one SVG, notes where its lines end, parses it and indexes its elements by id. The line
 * ends come before the parse because a parse error already needs WhereIs to turn its offset into a
 * line.
 */
#include "pack/media/SvgFile.h"

#include "pack/Files.h"

namespace lk::pack {

SvgFile::SvgFile(const SourceFile& source)
    : m_Source(source)
{
    const std::string text = ReadFile(source.path);
    for (size_t end = 0; (end = text.find('\n', end)) != text.npos; ++end)
        m_LineEnds.push_back(end);
    if (const pugi::xml_parse_result result = m_Document.load_buffer(text.data(), text.size()); !result)
        throw ContentError(WhereIs(result.offset), "{}", result.description());

    ForEachElement(Root(), [&](pugi::xml_node element) {
        if (element.name() == std::string_view("feDropShadow"))
            throw ContentError(WhereIs(element), "feDropShadow is not drawn; use filter=\"url(#cut)\"");
        // An element without an id is skipped; emplace refuses an id already in the map, and that
        // refusal is what reports the duplicate.
        if (const pugi::xml_attribute id = element.attribute("id"); id && !m_Ids.emplace(id.value(), element).second)
            throw ContentError(WhereIs(element), "the id '{}' is used twice", id.value());
    });
}

pugi::xml_node SvgFile::FindById(const std::string& id) const
{
    const auto found = m_Ids.find(id);
    return found == m_Ids.end() ? pugi::xml_node() : found->second;
}

Where SvgFile::WhereIs(std::ptrdiff_t offset) const
{
    return {&m_Source.path, static_cast<int>(std::ranges::lower_bound(m_LineEnds, offset) - m_LineEnds.begin()) + 1};
}

void ForEachElement(pugi::xml_node element, const std::function<void(pugi::xml_node)>& visit)
{
    visit(element);
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            ForEachElement(child, visit);
}

} // namespace lk::pack
