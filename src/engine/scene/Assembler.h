#pragma once

#include "engine/scene/Blueprint.h"
#include "engine/scene/Fields.h"

#include <deque>

namespace Engine {

/// Makes objects from blueprints, sets and binds their fields, and then brings them to life.
class Assembler {
public:
    /// Makes all of them or, throwing `LoadError`, none. `position` overrides that of each top object.
    static std::vector<Ref<Object>> Assemble(std::span<const Blueprint> blueprints, Object& parent,
                                             std::optional<Vec2> position = {});

private:
    struct Node {
        const Blueprint& blueprint;
        Object& object;
        Node* parent;
        /// One for each component.
        std::vector<Fields> fields;
    };

    /// An attribute that names other objects, and so waits until all exist.
    struct Link {
        const Node& node;
        Fields::Field& field;
        const Blueprint::Attribute& attribute;
    };

    void Make(const Blueprint& blueprint, Object& parent, Node* parentNode);
    void Set(Node& node, const Blueprint::Attribute& attribute);
    void Connect();

    static bool SetOnObject(Object& object, const Blueprint::Attribute& attribute);
    static Fields::Field* FindField(Node& node, std::string_view name, bool linksOnly);
    static void Bind(Node& node, std::string_view name);
    static void LinkTo(Fields::Field& field, Object& target);
    static Object& Resolve(Object& from, std::string_view path);
    static void SubscribeAction(Event<>& event, Object& from, std::string_view action);

    std::deque<Node> _nodes;
    std::vector<Link> _links;
    std::vector<Ref<Object>> _tops;
};

} // namespace Engine
