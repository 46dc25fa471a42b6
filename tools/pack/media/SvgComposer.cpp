/*
 * Builds one SVG document from a picture and whatever it refers to. Copying an element translates
 * its attributes, and each reference met on the way imports its target into the shared defs, which
 * copies and translates in turn. Ids are looked up in the file that holds the reference and then
 * in its definition files, while "picture:" links go through the picture names. The set of
 * imported ids makes each target appear once and ends circular references.
 */
#include "pack/media/SvgComposer.h"

#include <sstream>

namespace lk::pack {

namespace {

constexpr std::string_view kPictureScheme = "picture:";
constexpr std::string_view kUrlStart = "url(#";

bool IsColorAttribute(std::string_view name)
{
    return name == "fill" || name == "stroke" || name.ends_with("color");
}

// Overwrites an attribute that exists, since appending would add a second one of the same name.
void SetAttribute(pugi::xml_node element, const char* name, const std::string& value)
{
    (element.attribute(name) ? element.attribute(name) : element.append_attribute(name)).set_value(value.c_str());
}

// Copies elements from several files into one document. Ids get a prefix for their file, so that they cannot clash.
class Composer {
public:
    explicit Composer(const Pictures& pictures)
        : m_Pictures(pictures)
    {
    }

    std::string Compose(const Picture& picture)
    {
        pugi::xml_node root = m_Document.append_child("svg");
        SetAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
        SetAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
        SetAttribute(root, "viewBox", fmt::format("0 0 {} {}", picture.size.x, picture.size.y));
        // The sides of the raster are rounded up separately, so its proportions can differ
        // slightly from the picture's. Without an aspect ratio to keep, the drawing fills it to
        // the edges.
        SetAttribute(root, "preserveAspectRatio", "none");
        // This must exist before the copying starts, because imports are appended to it.
        m_Defs = root.append_child("defs");
        CopyPicture(picture, root, picture.size);

        std::ostringstream text;
        // Raw output adds no indentation, which could otherwise show up as spaces in text.
        m_Document.save(text, "", pugi::format_raw);
        return std::move(text).str();
    }

private:
    // The picture as an <svg> of the given size: its viewBox and preserveAspectRatio fit it there, and it is clipped
    // to it.
    pugi::xml_node CopyPicture(const Picture& picture, pugi::xml_node parent, glm::dvec2 size)
    {
        // A symbol is not drawn where it stands, so the copy is renamed to an element that is. Its
        // id goes too; ImportPicture sets a new one.
        pugi::xml_node copy = Copy(*picture.svg, picture.element, parent);
        copy.set_name("svg");
        copy.remove_attribute("id");
        // Without a viewBox the new width and height would only change the clipping, not scale the
        // content.
        if (!copy.attribute("viewBox"))
            SetAttribute(copy, "viewBox", fmt::format("0 0 {} {}", picture.size.x, picture.size.y));
        SetAttribute(copy, "width", fmt::to_string(size.x));
        SetAttribute(copy, "height", fmt::to_string(size.y));
        // A symbol's copy lacks the styles that stand beside it in the file. When the root itself
        // is the picture, they have come along as children.
        if (picture.element != picture.svg->Root())
            for (pugi::xml_node style : picture.svg->Root().children("style"))
                copy.append_copy(style);
        return copy;
    }

    pugi::xml_node Copy(const SvgFile& file, pugi::xml_node element, pugi::xml_node parent)
    {
        pugi::xml_node copy = parent.append_child(element.name());
        for (pugi::xml_attribute from = element.first_attribute(); from; from = from.next_attribute())
            copy.append_attribute(from.name()).set_value(Translate(file, element, from).c_str());
        // A placed symbol keeps its own size, and does not swell to that of the picture around it.
        if (element.name() == std::string_view("use") && !element.attribute("width"))
            SizeAsSymbol(file, element, copy);
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            // Text and other nodes that are not elements are copied unchanged.
            if (child.type() != pugi::node_element)
                copy.append_copy(child);
            else if (child.name() != std::string_view("symbol"))
                Copy(file, child, copy);
        }
        return copy;
    }

    // Gives the placed copy the size in the symbol's viewBox: "0 0 24 16" makes it 24 wide and 16
    // high. Links to pictures do not start with "#" and are left alone, as is a symbol with a
    // width of its own.
    void SizeAsSymbol(const SvgFile& file, pugi::xml_node use, pugi::xml_node copy) const
    {
        const std::string_view link =
            (use.attribute("href") ? use.attribute("href") : use.attribute("xlink:href")).value();
        if (!link.starts_with('#'))
            return;
        const pugi::xml_node symbol = Lookup(file, use, std::string(link.substr(1))).second;
        const std::vector<std::string> box = Split(symbol.attribute("viewBox").value(), " ,");
        if (box.size() == 4 && !symbol.attribute("width")) {
            SetAttribute(copy, "width", box[2]);
            SetAttribute(copy, "height", box[3]);
        }
    }

    // The first matching case wins: ids, links within SVG content, links to pictures, url()
    // references, and last palette names. A colour is replaced only if the whole value is a name,
    // so "clear" becomes "#ffffff00" and "none" stays.
    std::string Translate(const SvgFile& file, pugi::xml_node element, pugi::xml_attribute attribute)
    {
        const std::string_view name = attribute.name();
        std::string value = attribute.value();
        if (name == "id")
            return Prefix(file) + value;
        if (name.ends_with("href") && value.starts_with('#'))
            return '#' + Import(file, element, value.substr(1));
        if (name.ends_with("href") && value.starts_with(kPictureScheme))
            return '#' + ImportPicture(file, element, value.substr(kPictureScheme.size()));
        if (const size_t url = value.find(kUrlStart); url != value.npos)
            return TranslateUrls(file, element, std::move(value));
        if (IsColorAttribute(name))
            if (const std::string* color = m_Pictures.Colors().Find(value))
                return *color;
        return value;
    }

    // One value can hold several references. Each id is replaced in place, so "url(#glow)" becomes
    // "url(#f0-glow)" if its home file has number 0, and the search goes on from there.
    std::string TranslateUrls(const SvgFile& file, pugi::xml_node element, std::string value)
    {
        for (size_t start = 0; (start = value.find(kUrlStart, start)) != value.npos;) {
            start += kUrlStart.size();
            const size_t length = value.find(')', start) - start;
            value.replace(start, length, Import(file, element, value.substr(start, length)));
        }
        return value;
    }

    // The file's own ids hide those of the definition files, of which the nearest wins. The home
    // file is returned with the element, because the prefix and any further references depend on
    // it.
    std::pair<const SvgFile*, pugi::xml_node> Lookup(const SvgFile& file, pugi::xml_node user,
                                                     const std::string& id) const
    {
        if (const pugi::xml_node element = file.FindById(id))
            return {&file, element};
        for (const SvgFile* defs : m_Pictures.DefsFor(file.Source()))
            if (const pugi::xml_node element = defs->FindById(id))
                return {defs, element};
        throw ContentError(file.WhereIs(user), "unknown id '{}'", id);
    }

    std::string Import(const SvgFile& file, pugi::xml_node user, const std::string& id)
    {
        const auto [home, element] = Lookup(file, user, id);
        const std::string newId = Prefix(*home) + id;
        // The id is recorded before the copying, which may come back to this same id through a
        // reference; it then finds the id taken and stops.
        if (m_Imported.insert(newId).second)
            Copy(*home, element, m_Defs);
        return newId;
    }

    // A picture placed by name. Renderers ignore the width and height of a <use> that shows an <svg>, so a box that
    // the <use> gives goes on the imported copy instead, and each box gets a copy of its own.
    std::string ImportPicture(const SvgFile& file, pugi::xml_node user, const std::string& name)
    {
        const Picture& picture = m_Pictures.Find(Value::Scalar(name, file.WhereIs(user)));
        const glm::dvec2 box{Length(file, user, "width", picture.size.x), Length(file, user, "height", picture.size.y)};
        // The leading word keeps these ids apart from those of Import, which start with "f" and a
        // number.
        std::string newId = "picture-" + Prefix(*picture.svg) + picture.name;
        // Placements at the picture's own size share one copy. A box of 40 by 20 adds "-40x20", so
        // equal boxes share a copy as well.
        if (box != picture.size)
            newId += fmt::format("-{}x{}", box.x, box.y);
        // As in Import, recording the id first stops a picture that places itself from recursing
        // without end.
        if (m_Imported.insert(newId).second)
            SetAttribute(CopyPicture(picture, m_Defs, box), "id", newId);
        return newId;
    }

    // An absent attribute falls back to the picture's own side, so giving only a width leaves the
    // height as it is.
    static double Length(const SvgFile& file, pugi::xml_node user, const char* name, double otherwise)
    {
        const pugi::xml_attribute attribute = user.attribute(name);
        if (!attribute)
            return otherwise;
        const std::optional<double> length = ParseNumber(attribute.value());
        if (!length || *length <= 0)
            throw ContentError(file.WhereIs(user), "a placed picture's {} must be a number above 0, not '{}'", name,
                               attribute.value());
        return *length;
    }

    // Files are numbered in the order they are first needed, from 0, and a known file keeps its
    // number. The addresses serve only as keys and never reach the text, so the same input gives
    // the same ids on each run.
    std::string Prefix(const SvgFile& file)
    {
        return fmt::format("f{}-", m_FileNumbers.emplace(&file, m_FileNumbers.size()).first->second);
    }

    const Pictures& m_Pictures;
    pugi::xml_document m_Document;
    pugi::xml_node m_Defs;
    std::map<const SvgFile*, size_t> m_FileNumbers;
    std::set<std::string> m_Imported;
};

} // namespace

// A new Composer for each picture starts numbering and imports afresh, so the text does not depend
// on which pictures were composed before.
std::string ComposeSvg(const Picture& picture, const Pictures& pictures)
{
    return Composer(pictures).Compose(picture);
}

} // namespace lk::pack
