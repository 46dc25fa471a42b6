/*
 * Collects the pictures of the SVG sources, with their canvas size, raster size and borders. The
 * constructor goes through the definition files first, taking in their palettes, and then the
 * picture files, where one file can give several pictures. Pictures point into the parsed files,
 * which sit in deques so that their addresses hold as more are added. DefsFor answers later which
 * definition files serve a given file, and in what order to search them.
 */
#include "pack/media/Pictures.h"

namespace lk::pack {

namespace {

constexpr double kDefaultScale = 1.5;
constexpr int kLargestSide = 8192;

Value Numbers(pugi::xml_node element, const char* attribute, Where where)
{
    Value list = Value::Empty(Value::Kind::List, where);
    list.key = attribute;
    for (std::string& word : Split(element.attribute(attribute).value(), " ,"))
        list.items.push_back(Value::Scalar(std::move(word), where));
    return list;
}

bool IsDrawn(pugi::xml_node node)
{
    static const std::set<std::string_view> kNotDrawn{"symbol",  "defs", "style", "linearGradient", "radialGradient",
                                                      "pattern", "mask", "title", "clipPath",       "filter"};
    return node.type() == pugi::node_element && !kNotDrawn.contains(node.name());
}

} // namespace

Pictures::Pictures(const Catalog& catalog, Errors& errors)
{
    for (const SourceFile* source : catalog.Files(SourceFile::Kind::PictureDefs))
        errors.Catch([&] { AddDefs(*source); });
    for (const SourceFile* source : catalog.Files(SourceFile::Kind::Picture))
        errors.Catch([&] { AddFile(*source); });
}

void Pictures::AddDefs(const SourceFile& source)
{
    const SvgFile& svg = m_Defs.emplace_back(source);
    for (pugi::xml_node palette : svg.Root().children("palette"))
        for (pugi::xml_attribute color : palette.attributes())
            m_Palette.Add(color.name(), color.value(), svg.WhereIs(palette));
}

void Pictures::AddFile(const SourceFile& source)
{
    const SvgFile& svg = m_Files.emplace_back(source);
    for (pugi::xml_node symbol : svg.Root().children("symbol"))
        AddPicture(svg, symbol, symbol.attribute("id").value());
    // The root is a picture of its own if it draws something outside its symbols, or has no
    // symbols at all. A file of symbols alone gives only those.
    if (svg.Root().find_child(IsDrawn) || !svg.Root().child("symbol"))
        AddPicture(svg, svg.Root(), source.Stem());
}

void Pictures::AddPicture(const SvgFile& svg, pugi::xml_node element, std::string name)
{
    Picture picture{{std::move(name), &svg.Source(), svg.WhereIs(element)}, &svg, element};
    picture.size = {element.attribute("width").as_double(), element.attribute("height").as_double()};
    // A missing width or height reads as 0, and then the viewBox replaces both.
    if (element.attribute("viewBox") && picture.size.x * picture.size.y == 0) {
        const std::vector<double> box = Numbers(element, "viewBox", picture.where).ToNumbers({4});
        picture.size = {box[2], box[3]};
    }
    // The element's own scale wins over that of the root, which wins over the default. At 1.5 a
    // 101 by 50 picture becomes 152 by 75 pixels, since sides round up.
    const double fileScale = svg.Root().attribute("data-scale").as_double(kDefaultScale);
    const glm::dvec2 pixels = glm::ceil(picture.size * element.attribute("data-scale").as_double(fileScale));
    if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > kLargestSide)
        throw ContentError(picture.where, "'{}' needs a viewBox that gives 1 to {} pixels a side", picture.name,
                           kLargestSide);
    picture.pixels = pixels;
    if (element.attribute("data-border")) {
        const std::vector<double> sides = Numbers(element, "data-border", picture.where).ToNumbers({1, 2, 4});
        // One number serves all sides; "8 4" gives left and right 8, top and bottom 4.
        for (int side = 0; side < 4; ++side)
            picture.border[side] = sides[side % sides.size()];
    }
    m_Names.Add(m_Pictures.emplace_back(std::move(picture)));
}

std::vector<const SvgFile*> Pictures::DefsFor(const SourceFile& file) const
{
    std::vector<const SvgFile*> found;
    for (const SvgFile& defs : m_Defs) {
        // The added slash keeps a folder "art" from matching "artwork".
        const bool isAbove = file.path.native().starts_with(defs.Source().path.parent_path().native() + '/');
        if (isAbove || (defs.Source().isBorrowed && !file.isBorrowed))
            found.push_back(&defs);
    }
    // Borrowed definitions come after the folder's own. Among its own the longest path leads, so
    // a/b/defs.svg precedes a/defs.svg; among the borrowed the shortest does.
    std::ranges::sort(found, {}, [](const SvgFile* defs) {
        const SourceFile& source = defs->Source();
        return std::pair(source.isBorrowed, (source.isBorrowed ? 1 : -1) * std::ssize(source.path.native()));
    });
    return found;
}

} // namespace lk::pack
