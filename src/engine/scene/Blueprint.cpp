/*
 * Turns scene and template files into blueprint trees and keeps the results. Load expands a file's
 * root element; Expand either makes a node for a component tag or hands the element to ExpandFile
 * for a part or include, which calls Expand again on that file's body. A Scope goes along with
 * each file in use, carrying its parameters and a pointer to the scope of the caller, so that text
 * and slot contents are read in the right context. Attributes gather in layers, later ones
 * winning.
 */
#include "engine/scene/Blueprint.h"

#include "engine/core/PerAssetFolder.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace Engine {
namespace {

using Attribute = Blueprint::Attribute;
using Attributes = std::vector<Attribute>;

// Later values replace earlier ones together with their fromStyle mark, so an element that repeats
// a style's attribute is held to it strictly. "bind" and "component" add up instead: "A" and then
// "B" give "A B".
void Set(Attributes& attributes, Attribute attribute) {
    const auto match = std::ranges::find(attributes, attribute.name, &Attribute::name);
    if (match == attributes.end())
        attributes.push_back(std::move(attribute));
    else if (attribute.name == "bind" || attribute.name == "component")
        match->value += ' ' + attribute.value;
    else
        *match = std::move(attribute);
}

// Removes what it returns, so the attribute isn't also passed on as a field of the object.
std::optional<std::string> Take(Attributes& attributes, std::string_view name) {
    const auto match = std::ranges::find(attributes, name, &Attribute::name);
    if (match == attributes.end())
        return std::nullopt;
    std::string value = std::move(match->value);
    attributes.erase(match);
    return value;
}

/// A file as one use of it sees it: with the parameters and the children that the use gave.
struct Scope {
    const SceneFile& file;
    std::map<std::string, std::string, std::less<>> parameters;
    pugi::xml_node use;
    Scope* caller = nullptr;
    bool slotFilled = false;

    // A name is the run of letters and digits after the mark. With w as 40, "$w,10" becomes
    // "40,10". A name that is no parameter stays as written, and inserted values aren't scanned
    // again.
    std::string Substitute(std::string_view text) const {
        std::string result;
        for (size_t mark; (mark = text.find('$')) != std::string_view::npos;) {
            const auto nameEnd =
                std::find_if_not(text.begin() + mark + 1, text.end(), [](unsigned char c) { return std::isalnum(c); });
            const std::string_view reference(text.begin() + mark, nameEnd);
            const auto parameter = parameters.find(reference.substr(1));
            result += text.substr(0, mark);
            result += parameter == parameters.end() ? reference : parameter->second;
            text.remove_prefix(mark + reference.size());
        }
        return result += text;
    }
};

/// Works styles, parts and includes into blueprints, and keeps all that it has read.
class Library {
public:
    const Blueprint& Load(const std::string& path) {
        // Held for the whole expansion. The mutex is not recursive, so nested files must go
        // through ExpandFile and not through this method.
        std::scoped_lock lock(_mutex);
        if (const auto known = _blueprints.find(path); known != _blueprints.end())
            return known->second;
        if (_styles.empty())
            ReadStyles();
        // The right side is evaluated first, so a failed expansion leaves no empty entry behind.
        // Entries of a std::map don't move, which keeps returned references valid as more files
        // are loaded.
        return _blueprints[path] = ExpandFile(File(path), {}, {}, nullptr);
    }

private:
    // The file is read on first use alone. Scopes and style nodes refer into the stored documents,
    // so entries must not be erased.
    const SceneFile& File(const std::string& path) { return _files.try_emplace(path, path).first->second; }

    void ReadStyles() {
        std::error_code noFolder;
        // With the error code a missing folder yields an empty range, and so no styles, instead of
        // an exception.
        for (const auto& entry : std::filesystem::directory_iterator(Assets::Path("styles"), noFolder)) {
            const SceneFile& file = File("styles/" + entry.path().filename().string());
            // Names are shared by all style files, so the same name in two of them is an error
            // too.
            for (pugi::xml_node style : file.root().children("Style"))
                if (!_styles.emplace(style.attribute("name").value(), style).second)
                    throw LoadError(file.Origin(style) + ": a style of this name exists already");
        }
    }

    void ApplyStyle(std::string_view name, Attributes& attributes, const std::string& origin) const {
        const auto style = _styles.find(name);
        if (style == _styles.end())
            throw LoadError(fmt::format("{}: there is no style \"{}\"", origin, name));
        // Bases go first, so that the style's own values override them; of several bases the last
        // one wins.
        for (std::string_view base : SplitWords(style->second.attribute("base").value()))
            ApplyStyle(base, attributes, origin);
        for (pugi::xml_attribute attribute : style->second.attributes())
            if (const std::string_view key = attribute.name(); key != "name" && key != "base")
                Set(attributes, {attribute.name(), attribute.value(), true});
    }

    // Goes from weak to strong: the style named like the tag, then those in "style" from left to
    // right, then the element's own attributes.
    Attributes ReadAttributes(pugi::xml_node element, const Scope& scope, const std::string& origin) const {
        Attributes attributes;
        if (_styles.contains(element.name()))
            ApplyStyle(element.name(), attributes, origin);
        const std::string styles = scope.Substitute(element.attribute("style").value());
        for (std::string_view style : SplitWords(styles))
            ApplyStyle(style, attributes, origin);

        for (pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            std::string value = scope.Substitute(attribute.value());
            // An attribute whose parameters come out empty counts as not given, so a style's value
            // or the default stays. One written as "" in the file is still set.
            const bool emptyParameter = value.empty() && *attribute.value();
            if (!emptyParameter && name != "style" && name != "if" && name != "unless")
                Set(attributes, {attribute.name(), std::move(value)});
        }
        return attributes;
    }

    static bool Wanted(pugi::xml_node element, const Scope& scope) {
        const auto holds = [&](pugi::xml_attribute condition) {
            const std::string value = scope.Substitute(condition.value());
            return !value.empty() && value != "false";
        };
        // A missing attribute reads as an empty text, which does not hold. That is right for
        // "unless", but "if" needs its own test for absence, or elements without it would be
        // dropped.
        return (!element.attribute("if") || holds(element.attribute("if"))) && !holds(element.attribute("unless"));
    }

    // The order is kept: it decides the default object name and which component answers first to a
    // field name.
    static void AddComponents(Blueprint& blueprint, std::string_view names, const std::string& origin) {
        for (std::string_view name : SplitWords(names)) {
            const ComponentType* type = ComponentType::Find(name);
            if (!type)
                throw LoadError(fmt::format("{}: there is no component \"{}\"", origin, name));
            blueprint.components.push_back(type);
        }
    }

    void ExpandChildren(pugi::xml_node parent, Scope& scope, std::vector<Blueprint>& children) {
        for (pugi::xml_node child : parent.children()) {
            // Comments and text between elements are nodes as well, and are skipped here.
            if (child.type() != pugi::node_element || !Wanted(child, scope))
                continue;
            if (std::string_view(child.name()) == "Slot")
                FillSlot(scope, children);
            else
                children.push_back(Expand(child, scope));
        }
    }

    // Puts the children written at the place of use into the part. They are expanded in the
    // caller's scope, so their parameters and a Slot among them belong to the caller. The first
    // call for a scope does the work and later ones add nothing; a file loaded directly has no
    // caller and so nothing to fill in.
    void FillSlot(Scope& scope, std::vector<Blueprint>& children) {
        if (scope.caller && !std::exchange(scope.slotFilled, true))
            ExpandChildren(scope.use, *scope.caller, children);
    }

    Blueprint Expand(pugi::xml_node element, Scope& scope) {
        const std::string tag = element.name();
        const std::string origin = scope.file.Origin(element);
        Attributes attributes = ReadAttributes(element, scope, origin);

        Blueprint blueprint;
        if (const ComponentType* type = ComponentType::Find(tag); type || tag == "Object" || tag == "Scene") {
            // The tag's own component precedes those from the "component" attribute.
            if (type)
                blueprint.components.push_back(type);
            Finish(blueprint, std::move(attributes), origin);
            ExpandChildren(element, scope, blueprint.children);
        } else {
            // <Button> without a component of that name leads to templates/parts/Button.xml, and
            // <Include file="menu"> to templates/menu.xml. "file" is taken out so that it isn't
            // set on the object.
            const std::string name = tag == "Include" ? Take(attributes, "file").value_or("") : "parts/" + tag;
            const std::string path = "templates/" + name + ".xml";
            if (!_files.contains(path) && !exists(Assets::Path(path)))
                throw LoadError(fmt::format("{}: <{}> is no component, and there is no {}", origin, tag, path));
            blueprint = ExpandFile(File(path), std::move(attributes), element, &scope);
        }
        // For a part both places are kept, the use first: "menu.xml:5
        // (templates/parts/Button.xml:2)".
        blueprint.origin = blueprint.origin.empty() ? origin : fmt::format("{} ({})", origin, blueprint.origin);
        return blueprint;
    }

    Blueprint ExpandFile(const SceneFile& file, Attributes given, pugi::xml_node use, Scope* caller) {
        Scope scope{file, {}, use, caller};
        pugi::xml_node body = file.root();
        if (std::string_view(body.name()) == "Part") {
            // The attributes of <Part> declare parameters with their defaults. If it says
            // speed="2" and the use says speed="5", $speed becomes 5 and is used up, while an
            // undeclared "position" remains for the part's top object.
            for (pugi::xml_attribute parameter : body.attributes())
                scope.parameters[parameter.name()] = Take(given, parameter.name()).value_or(parameter.value());
            body = body.first_child();
        }
        Blueprint blueprint = Expand(body, scope);
        // Comes after the part's own attributes, so that those of the use win.
        Finish(blueprint, std::move(given), caller ? caller->file.Origin(use) : blueprint.origin);
        // If no Slot took the children of the use, they are appended to the top object.
        FillSlot(scope, blueprint.children);
        return blueprint;
    }

    static void Finish(Blueprint& blueprint, Attributes attributes, const std::string& origin) {
        AddComponents(blueprint, Take(attributes, "component").value_or(""), origin);
        for (Attribute& attribute : attributes)
            Set(blueprint.attributes, std::move(attribute));
    }

    std::mutex _mutex;
    std::map<std::string, SceneFile> _files;
    std::map<std::string, pugi::xml_node, std::less<>> _styles;
    std::map<std::string, Blueprint> _blueprints;
};

} // namespace

const Blueprint& Blueprint::Load(const std::string& file) {
    static PerAssetFolder<Library> libraries;
    return libraries.current().Load(file);
}

// The pointer leads into the attribute list, and holds until that list changes.
const std::string* Blueprint::Find(std::string_view name) const {
    const auto match = std::ranges::find(attributes, name, &Attribute::name);
    return match == attributes.end() ? nullptr : &match->value;
}

} // namespace Engine
