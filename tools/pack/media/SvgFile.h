/*
 * Declares the parsed SVG that keeps its document alive for the node handles it gives out, and the
 * walk over its elements.
 */
#pragma once

#include "pack/source/Catalog.h"

#include <pugixml.hpp>

#include <map>

namespace lk::pack {

// A parsed SVG source.
class SvgFile {
public:
    explicit SvgFile(const SourceFile& source);

    const SourceFile& Source() const { return m_Source; }
    pugi::xml_node Root() const { return m_Document.document_element(); }
    pugi::xml_node FindById(const std::string& id) const;
    Where WhereIs(pugi::xml_node element) const { return WhereIs(element.offset_debug()); }

private:
    Where WhereIs(std::ptrdiff_t offset) const;

    // Held by reference, and WhereIs hands out the address of its path, so the SourceFile must
    // outlive this object.
    const SourceFile& m_Source;
    std::vector<std::ptrdiff_t> m_LineEnds;
    pugi::xml_document m_Document;
    std::map<std::string, pugi::xml_node> m_Ids;
};

// Visits `element` and all the elements inside it.
void ForEachElement(pugi::xml_node element, const std::function<void(pugi::xml_node)>& visit);

} // namespace lk::pack
