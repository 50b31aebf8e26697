/*
 * Builds live objects from blueprints in two passes. Make walks a blueprint tree, creates each
 * object with its components, sets plain values and resolves "bind" upwards, while attributes that
 * name other objects are queued in _links. Connect then works off that queue, when the whole set
 * of objects exists, and checks that required references were filled. Until that has succeeded the
 * objects stay marked as loading, which keeps them inactive; Assemble clears the mark and
 * activates them last, so OnCreate sees bound fields.
 */
#include "engine/scene/Assembler.h"

#include <fmt/format.h>

namespace Engine {
namespace {

/// Puts the file, line and attribute in front of a failure.
template <class Step>
void At(const Blueprint& blueprint, std::string_view attribute, Step&& step) {
    // Nested origins come out in one line: a bad number at menu.xml:5 reads "menu.xml:5: speed:
    // ..." with the parser's own message at the end. Other exception types pass through unchanged.
    try {
        step();
    } catch (const LoadError& failure) {
        throw LoadError(fmt::format("{}: {}: {}", blueprint.origin, attribute, failure.what()));
    }
}

/// "Owner.member" as its two halves; the owner is empty without a dot.
std::pair<std::string_view, std::string_view> SplitQualified(std::string_view name) {
    // The last dot counts: "Menu/Panel.Show" gives "Menu/Panel" and "Show".
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return {{}, name};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

// Describes the components afresh, since actions are bound to the instance they were described by.
// The first component that has the action wins, and false lets the caller look elsewhere.
bool SubscribeActionOf(Object& object, std::string_view name, Event<>& event) {
    for (const auto& component : object.components()) {
        Fields fields;
        component->Describe(fields);
        if (const auto* action = fields.FindAction(name)) {
            event.Subscribe(component.get(), *action);
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<Ref<Object>> Assembler::Assemble(std::span<const Blueprint> blueprints, Object& parent,
                                             std::optional<Vec2> position) {
    Assembler assembler;
    try {
        for (const Blueprint& blueprint : blueprints)
            assembler.Make(blueprint, parent, nullptr);
        assembler.Connect();
    } catch (...) {
        // Nested objects go with their tops, so the list of tops is enough to undo a half-made
        // load.
        DestroyAll(assembler._tops);
        throw;
    }

    // OnLoaded runs for the whole set before the first object becomes active, so an OnCreate in
    // one top can rely on widgets in another.
    for (const Ref<Object>& top : assembler._tops) {
        top->position = position.value_or(top->position);
        top->FinishLoading();
    }
    // A callback of an earlier top may have destroyed a later one, hence the test.
    for (const Ref<Object>& top : assembler._tops)
        if (top)
            top->RefreshActivity();
    return std::move(assembler._tops);
}

void Assembler::Make(const Blueprint& blueprint, Object& parent, Node* parentNode) {
    // A default name, which a "name" attribute replaces below. With the components Image and
    // Button the object is called "Button".
    const std::string_view name = blueprint.components.empty() ? "Object" : blueprint.components.back()->name;
    Object& object = *new Object(std::string(name), &parent);
    // Must be set before components are added: Object::Add then holds back OnLoaded and Refresh
    // until the fields have their values.
    object._loading = true;
    if (!parentNode)
        _tops.emplace_back(&object);
    for (const ComponentType* type : blueprint.components)
        object.Add(type->make());

    // Links and child nodes keep references to this node, so _nodes is a deque, whose elements
    // stay put as it grows at the end. The field lists are complete before the first attribute is
    // set, because links point into them too.
    Node& node = _nodes.emplace_back(Node{blueprint, object, parentNode});
    for (const auto& component : object.components())
        component->Describe(node.fields.emplace_back());
    for (const auto& attribute : blueprint.attributes)
        At(blueprint, attribute.name, [&] { Set(node, attribute); });

    for (const Blueprint& child : blueprint.children)
        Make(child, object, &node);
}

// These names are tried before the component fields, so a field called "position" or "scale" can't
// be reached by its bare name. "enabled" goes to the first component; without components it is
// reported as not handled.
bool Assembler::SetOnObject(Object& object, const Blueprint::Attribute& attribute) {
    const std::string_view name = attribute.name;
    if (name == "name") {
        object._name = attribute.value;
    } else if (name == "active") {
        Parse(attribute.value, object._activeSelf);
    } else if (name == "position") {
        Parse(attribute.value, object.position);
    } else if (name == "scale") {
        Parse(attribute.value, object.scale);
    } else if (name == "rotation") {
        Parse(attribute.value, object.rotation);
    } else if (name == "enabled" && !object._components.empty()) {
        bool enabled = true;
        Parse(attribute.value, enabled);
        object._components.front()->SetEnabled(enabled);
    } else {
        return false;
    }
    return true;
}

void Assembler::Set(Node& node, const Blueprint::Attribute& attribute) {
    if (SetOnObject(node.object, attribute))
        return;
    // Needs no queue: Make describes parents before their children, so the fields above are
    // already there.
    if (attribute.name == "bind") {
        for (std::string_view name : SplitWords(attribute.value))
            Bind(node, name);
        return;
    }

    // An unknown name is an error on an element but is passed over when it came from a style. A
    // known field with a bad value fails in both cases.
    Fields::Field* field = FindField(node, attribute.name, false);
    if (!field && !attribute.fromStyle)
        throw LoadError("no component here has this field");
    if (field && field->parse)
        field->parse(field->member, attribute.value);
    else if (field)
        _links.push_back({node, *field, attribute});
}

// Entry i of node.fields describes component i of the object. "Door.speed" accepts a Door alone,
// while plain "speed" takes the first component with such a field.
Fields::Field* Assembler::FindField(Node& node, std::string_view name, bool linksOnly) {
    const auto [type, member] = SplitQualified(name);
    for (size_t i = 0; i < node.fields.size(); ++i) {
        const Component& component = *node.object._components[i];
        Fields::Field* field = node.fields[i].Find(member);
        if (field && (field->link || !linksOnly) && (type.empty() || TypeName(typeid(component)) == type))
            return field;
    }
    return nullptr;
}

// Looks on the object itself first and then outwards, so the nearest owner wins. Plain values and
// events of that name are skipped.
void Assembler::Bind(Node& node, std::string_view name) {
    for (Node* owner = &node; owner; owner = owner->parent)
        if (Fields::Field* field = FindField(*owner, name, true))
            return LinkTo(*field, node.object);
    throw LoadError(fmt::format("no component above has the field {}", name));
}

void Assembler::LinkTo(Fields::Field& field, Object& target) {
    if (!field.link(field.member, target))
        throw LoadError(fmt::format("{} lacks the component that {} refers to", target.path(), field.name));
    // Marks the reference as bound for the final check in Connect.
    field.required = false;
}

Object& Assembler::Resolve(Object& from, std::string_view path) {
    if (path == ".")
        return from;
    // Searches below the starting object, then below each ancestor in turn, so a near match hides
    // a farther one. It follows _parent rather than parent(), which would leave out the scene
    // root.
    for (const Object* scope = &from; scope; scope = scope->_parent)
        if (const Ref<Object> match = scope->Find(path))
            return *match;
    throw LoadError(fmt::format("there is no object \"{}\"", path));
}

void Assembler::SubscribeAction(Event<>& event, Object& from, std::string_view action) {
    const auto [path, name] = SplitQualified(action);
    if (path.empty()) {
        for (Object* owner = &from; owner; owner = owner->parent())
            if (SubscribeActionOf(*owner, name, event))
                return;
    } else {
        Object& owner = Resolve(from, path);
        if (SubscribeActionOf(owner, name, event))
            return;
        if (name == "Show" || name == "Hide")
            return event.Subscribe(&owner, [&owner, show = name == "Show"] { owner.SetActive(show); });
    }
    throw LoadError(fmt::format("there is no action \"{}\"", action));
}

void Assembler::Connect() {
    for (const Link& link : _links) {
        At(link.node.blueprint, link.attribute.name, [&] {
            for (std::string_view target : SplitItems(link.attribute.value)) {
                if (link.field.event)
                    SubscribeAction(*link.field.event, link.node.object, target);
                else
                    LinkTo(link.field, Resolve(link.node.object, target));
            }
        });
    }

    // Runs last, since both "bind" and the links above can satisfy a required field.
    for (const Node& node : _nodes)
        for (const Fields& fields : node.fields)
            for (const Fields::Field& field : fields.all())
                if (field.required)
                    throw LoadError(fmt::format("{}: nothing is bound to {}", node.blueprint.origin, field.name));
}

} // namespace Engine
