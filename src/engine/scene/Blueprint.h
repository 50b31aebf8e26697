#pragma once

#include <string>
#include <vector>

namespace Engine {

struct ComponentType;

/// A scene or template file with its styles, parts and includes worked in: one node for each object to make.
struct Blueprint {
    struct Attribute {
        std::string name;
        std::string value;
        /// A style may name fields that the object lacks; they are passed over.
        bool fromStyle = false;
    };

    /// `file` is relative to the assets. Read once; any thread may call it. Throws `LoadError`.
    static const Blueprint& Load(const std::string& file);

    /// The value of an attribute, or null.
    const std::string* Find(std::string_view name) const;

    /// "file:line"
    std::string origin;
    std::vector<const ComponentType*> components;
    std::vector<Attribute> attributes;
    std::vector<Blueprint> children;
};

} // namespace Engine
