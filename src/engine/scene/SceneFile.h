#pragma once

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace Engine {

/// A parsed XML file of the assets that can say where its elements stand.
class SceneFile {
public:
    /// Throws `LoadError`.
    explicit SceneFile(std::string path);

    pugi::xml_node root() const { return _document.document_element(); }
    /// "file:line"
    std::string Origin(pugi::xml_node element) const { return Origin(element.offset_debug()); }

private:
    std::string Origin(ptrdiff_t offset) const;

    std::string _path;
    std::vector<ptrdiff_t> _lineEnds;
    pugi::xml_document _document;
};

} // namespace Engine
