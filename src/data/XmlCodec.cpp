/*
 * Writes records as XML and reads them back, driven at compile time by the described fields of
 * each type. Serialize has a Writer nest elements into one string; Desrialize lets pugixml parse
 * its text in place, then Read fills a default record from the tree. Both take the names of roots
 * and list items from ElementName, so they agree. Malformed XML, a wrong root or a bad value
 * throws CodecError.
 */
#include "data/Codec.h"
#include "data/RecordFields.h"
#include "data/XmlValues.h"

#include <boost/core/type_name.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>
#include <pugixml.hpp>

namespace Velmor::Tarrowind::Data {

namespace {

constexpr std::string_view declaration = R"(<?xml version="1.0" encoding="utf-16"?>)";
constexpr std::string_view namespaces =
    R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema")";

// Public members that the type itself declares, in the order of its description, which is also the
// order of the elements written.
template <class T>
using FieldsOf = boost::describe::describe_members<T, boost::describe::mod_public>;

template <class T>
concept IsRecord = boost::describe::has_describe_members<T>::value;

template <class T>
concept IsList = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
concept IsShared = std::same_as<T, std::shared_ptr<typename T::element_type>>;

template <class T>
concept IsOptional = std::same_as<T, std::optional<typename T::value_type>>;

/// What the element of a T is called as a root, or as an item of a list.
template <class T>
const std::string& ElementName() {
    static const std::string name = []() -> std::string {
        if constexpr (IsShared<T>) {
            return ElementName<typename T::element_type>();
        } else if constexpr (IsList<T>) {
            std::string item = ElementName<typename T::value_type>();
            // Raises the item's first letter, so a vector of int64_t is called ArrayOfLong.
            item[0] = static_cast<char>(std::toupper(item[0]));
            return "ArrayOf" + item;
        } else if constexpr (std::same_as<T, std::string>) {
            return "string";
        } else if constexpr (std::same_as<T, int64_t>) {
            return "long";
        } else {
            const std::string qualified = boost::core::type_name<T>();
            // Velmor::Tarrowind::Data::Clan becomes Clan. Without a colon, npos + 1 wraps to 0 and
            // keeps the whole name.
            return qualified.substr(qualified.rfind(':') + 1);
        }
    }();
    return name;
}

class Writer {
public:
    template <class T>
    std::string Document(const T& root) && {
        _xml = declaration;
        Element(ElementName<T>(), root);
        return std::move(_xml);
    }

private:
    template <class T>
    void Element(std::string_view name, const T& value) {
        // A null pointer or empty optional leaves no element at all, while an empty list inside an
        // optional leaves an empty element, so reading can tell the two apart.
        if constexpr (IsShared<T> || IsOptional<T>) {
            if (value)
                Element(name, *value);
        } else {
            const size_t contentStart = Open(name);
            Content(value);
            Close(name, contentStart, IsRecord<T> || IsList<T>);
        }
    }

    template <class T>
    void Content(const T& value) {
        if constexpr (IsRecord<T>) {
            boost::mp11::mp_for_each<FieldsOf<T>>([&](auto field) { Element(field.name, value.*field.pointer); });
        } else if constexpr (IsList<T>) {
            for (const auto& item : value)
                Element(ElementName<typename T::value_type>(), item);
        } else if constexpr (std::is_enum_v<T>) {
            _xml += NameOf(value);
        } else {
            Xml::Append(_xml, value);
        }
    }

    // Returns the offset just past the tag, by which Close knows whether content followed. Only
    // the root, at depth 0, carries the namespaces.
    size_t Open(std::string_view name) {
        NewLine();
        _xml.append("<").append(name).append(_depth == 0 ? namespaces : "").append(">");
        ++_depth;
        return _xml.size();
    }

    void Close(std::string_view name, size_t contentStart, bool hasChildren) {
        --_depth;
        if (_xml.size() == contentStart) {
            // Nothing was added since Open, so the bracket just before contentStart is replaced
            // and the element closes itself.
            _xml.replace(contentStart - 1, 1, " />");
            return;
        }
        // Plain values get no line break here, since it would become part of their text.
        if (hasChildren)
            NewLine();
        _xml.append("</").append(name).append(">");
    }

    void NewLine() { _xml.append("\n").append(2 * _depth, ' '); }

    std::string _xml;
    size_t _depth = 0;
};

[[noreturn]] void ThrowBadValue(pugi::xml_node element) {
    // The text itself stays out of the message: it is a peer's, and may be a password.
    throw CodecError(fmt::format("The element {} holds no valid value.", element.path()));
}

// Puts together a value that comments or CDATA sections have split: "ab", a comment and "c" give
// "abc". An element among the pieces means that this is no plain value.
std::string JoinedText(pugi::xml_node element) {
    std::string joined;
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element)
            ThrowBadValue(element);
        joined += child.value();
    }
    return joined;
}

template <class T>
bool ParseValue(std::string_view text, T& value) {
    if constexpr (std::is_enum_v<T>) {
        const auto member = FromName<T>(Xml::TrimBlanks(text));
        value = member.value_or(value);
        return member.has_value();
    } else {
        return Xml::Parse(text, value);
    }
}

/// Most fields of most records hold a small whole number, for which the general parsers are needlessly slow.
template <class T>
bool ParseSmallNumber(const char* text, T& value) {
    if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
        constexpr int mostDigits = 7; // What a float holds exactly.
        int number = 0, digits = 0;
        for (; digits < mostDigits && text[digits] >= '0' && text[digits] <= '9'; ++digits)
            number = number * 10 + (text[digits] - '0');
        // The value is stored even if the text then proves unsuitable: "12.5" stores 12, stops at
        // the dot and returns false, and the caller's general parser overwrites it. Seven digits
        // stay below 16777216, up to which a float holds each whole number.
        value = static_cast<T>(number);
        return digits > 0 && text[digits] == '\0';
    } else {
        return false;
    }
}

/// Unrolled for each field's name, this costs a fraction of a call to strcmp.
template <class Field>
bool IsNameOf(const char* name) {
    return [name]<size_t... i>(std::index_sequence<i...>) {
        // The terminating zero is compared too, so "id" does not match a longer name that starts
        // with it. The first difference ends the comparison, before it could run past a shorter
        // name.
        return ((name[i] == Field::name[i]) && ...);
    }
    (std::make_index_sequence<std::string_view(Field::name).size() + 1>());
}

template <class T>
void Read(pugi::xml_node element, T& value);

/// One pass over the fields takes all elements that come in their order. Any other order only takes more passes.
template <class Record>
void ReadFields(pugi::xml_node element, Record& record) {
    pugi::xml_node child = element.first_child();
    const char* name = child.name();
    const auto advance = [&] {
        child = child.next_sibling();
        name = child.name();
    };
    // With fields id, level and elements level, id, the first pass takes level and the second id.
    // Past the last child the name is empty and matches nothing. Fields without an element keep
    // their defaults.
    while (child) {
        const pugi::xml_node first = child;
        boost::mp11::mp_for_each<FieldsOf<Record>>([&]<class Field>(Field) {
            if (IsNameOf<Field>(name)) {
                Read(child, record.*Field::pointer);
                advance();
            }
        });
        // A whole pass without a match means an unknown element. It must be skipped here, or the
        // loop would never end.
        if (child == first)
            advance();
    }
}

/// The recursion follows the types of the records, never the document, so no nesting can exhaust the stack.
template <class T>
void Read(pugi::xml_node element, T& value) {
    if constexpr (IsShared<T>) {
        value = std::make_shared<typename T::element_type>();
        Read(element, *value);
    } else if constexpr (IsOptional<T>) {
        Read(element, value.emplace());
    } else if constexpr (IsRecord<T>) {
        ReadFields(element, value);
    } else if constexpr (IsList<T>) {
        for (const pugi::xml_node item : element.children(ElementName<typename T::value_type>().c_str()))
            Read(item, value.emplace_back());
    } else {
        const char* text = element.value();
        const bool embedded = *text != '\0';
        // An empty value means either no text or text kept in child nodes, and JoinedText covers
        // both. An empty element is thus a valid string but a bad number.
        if (!(embedded ? ParseSmallNumber(text, value) || ParseValue(text, value)
                       : ParseValue(JoinedText(element), value)))
            ThrowBadValue(element);
    }
}

/// Whether a comment, a CDATA section or an instruction might cut the text of an element into several nodes.
bool MayCutTexts(std::string_view xml) {
    // An exclamation mark starts comments and CDATA sections. The search for a question mark
    // begins after the first closing bracket, to pass over the declaration. Either mark in
    // ordinary text merely gives up the shortcut.
    return xml.find('!') != xml.npos || xml.find('?', xml.find('>')) != xml.npos;
}

/// Parses in place. The encoding is forced, since the declaration names UTF-16 over UTF-8 bytes.
pugi::xml_node ParseRoot(pugi::xml_document& document, std::string& text, const std::string& rootName) {
    // A text that is sure to be whole becomes the value of its element, which saves a node and the search for it.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_doctype |
                             (MayCutTexts(text) ? 0 : pugi::parse_embed_pcdata);
    if (const auto result = document.load_buffer_inplace(text.data(), text.size(), options, pugi::encoding_utf8);
        !result)
        throw CodecError(fmt::format("Malformed XML at byte {}: {}.", result.offset, result.description()));
    const pugi::xml_node root = document.first_child();
    // A document type becomes a node of its own under parse_doctype, so a text with one fails
    // here, as does one with several roots.
    if (root != document.last_child() || root.name() != rootName)
        throw CodecError(fmt::format("The XML is not one {} element alone.", rootName));
    return root;
}

} // namespace

template <class Record>
std::string Serialize(const Record& target) {
    return Writer().Document(target);
}

// Takes the text by value because parsing writes into it, and the nodes point into it until the
// record is filled.
template <class Record>
Record Desrialize(std::string target) {
    pugi::xml_document document;
    Record record;
    Read(ParseRoot(document, target, ElementName<Record>()), record);
    return record;
}

// The templates are defined in this source file, so each type used as a root needs its line below.
// Types nested within a root need none.
#define TARROWIND_XML_ROOT(Record)                                                                                     \
    template std::string Serialize(const Record&);                                                                     \
    template Record Desrialize(std::string);

TARROWIND_XML_ROOT(BattleFrame)
TARROWIND_XML_ROOT(BattleReport)
TARROWIND_XML_ROOT(Building)
TARROWIND_XML_ROOT(BuildingAvailability)
TARROWIND_XML_ROOT(BuildingCount)
TARROWIND_XML_ROOT(Clan)
TARROWIND_XML_ROOT(ClansList)
TARROWIND_XML_ROOT(ClanWarData)
TARROWIND_XML_ROOT(GloomFiend)
TARROWIND_XML_ROOT(Hero)
TARROWIND_XML_ROOT(InitializationData)
TARROWIND_XML_ROOT(OpponentData)
TARROWIND_XML_ROOT(Player)
TARROWIND_XML_ROOT(PlayersRanking)
TARROWIND_XML_ROOT(PVEAttackBattleFrame)
TARROWIND_XML_ROOT(PVEDefenseBattleFrame)
TARROWIND_XML_ROOT(PVEOpponentData)
TARROWIND_XML_ROOT(Research)
TARROWIND_XML_ROOT(Spell)
TARROWIND_XML_ROOT(Unit)
TARROWIND_XML_ROOT(List<Building>)
TARROWIND_XML_ROOT(std::vector<BattleFrame>)
TARROWIND_XML_ROOT(std::vector<BattleReportItem>)
TARROWIND_XML_ROOT(std::vector<BattleStartBuildingData>)
TARROWIND_XML_ROOT(std::vector<CharMessage>)
TARROWIND_XML_ROOT(std::vector<ClanMember>)
TARROWIND_XML_ROOT(std::vector<ClanWarData>)
TARROWIND_XML_ROOT(std::vector<JoinRequest>)
TARROWIND_XML_ROOT(std::vector<int64_t>)

} // namespace Velmor::Tarrowind::Data
