#pragma once

#include "pack/media/Palette.h"
#include "pack/media/SvgFile.h"
#include "pack/source/NameIndex.h"

#include <glm/glm.hpp>

namespace lk::pack {

// A whole SVG file, or one of its top-level symbols.
struct Picture : Definition {
    const SvgFile* svg = nullptr;
    pugi::xml_node element;
    glm::dvec2 size{};   // in canvas units
    glm::ivec2 pixels{}; // of the raster
    glm::dvec4 border{}; // left, top, right, bottom
};

// All the pictures of the content.
class Pictures {
public:
    Pictures(const Catalog& catalog, Errors& errors);

    const std::deque<Picture>& All() const { return m_Pictures; }
    const Picture& Find(const Value& name) const { return static_cast<const Picture&>(m_Names.Find(name)); }
    const NameIndex& Names() const { return m_Names; }
    const Palette& Colors() const { return m_Palette; }

    // The shared definitions that a file can use, the nearest first.
    std::vector<const SvgFile*> DefsFor(const SourceFile& file) const;

private:
    void AddDefs(const SourceFile& source);
    void AddFile(const SourceFile& source);
    void AddPicture(const SvgFile& svg, pugi::xml_node element, std::string name);

    std::deque<SvgFile> m_Files;
    std::deque<SvgFile> m_Defs;
    std::deque<Picture> m_Pictures;
    NameIndex m_Names{"picture"};
    Palette m_Palette;
};

} // namespace lk::pack
