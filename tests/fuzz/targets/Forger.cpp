/*
 * Reads the input as choices and uses them to spoil one answer at a time. Forge changes either a
 * plain word of the frame or a compressed record, which is unpacked, edited as XML, packed again
 * and given its new length. Each decision goes through Choose, so the same input forges the same
 * way.
 */
#include "fuzz/targets/Forger.h"

#include "fuzz/Extremes.h"

#include <pugixml.hpp>

#include <cstring>
#include <sstream>

namespace Testing::Fuzz {

namespace Data = Velmor::Tarrowind::Data;

namespace {

/// The type of the frame and the id of the answer.
constexpr size_t headerSize = 8;
constexpr size_t wordSize = sizeof(int32_t);
constexpr size_t mostOwnFields = 8;
constexpr uint8_t gzipMark[] = {0x1f, 0x8b, 0x08};
constexpr int32_t words[] = {0, 1, 2, 3, 4, 9, 44, 50, 1000, -1, -3, 1 << 30, INT32_MAX, INT32_MAX - 1, INT32_MIN};
constexpr std::string_view dates[] = {"0001-01-01T00:00:00", "1970-01-01T00:00:00", "9999-12-31T23:59:59"};

// Where compressed data begins, just past the word that holds its size.
struct Place {
    size_t start;
    int32_t size;
};

// Takes as a record whatever starts with the gzip mark and follows a size that fits in the frame.
// Records need not be aligned, so every byte from 12 on is tried.
std::vector<Place> RecordsIn(const Data::Bytes& frame) {
    std::vector<Place> records;
    for (size_t at = headerSize + wordSize; at + sizeof gzipMark <= frame.size(); ++at) {
        Place place{at};
        std::memcpy(&place.size, &frame[at - wordSize], wordSize);
        // The size must be known to be positive before it is added, since a negative one would
        // wrap round as size_t.
        if (std::memcmp(&frame[at], gzipMark, sizeof gzipMark) == 0 && place.size > 0 &&
            at + place.size <= frame.size())
            records.push_back(place);
    }
    return records;
}

} // namespace

// Takes only as many bytes as the count needs: none for 1, one up to 256, two up to 65536. With a
// count of 300, the bytes 2 and 5 make 517, and so 217. The count must not be 0.
size_t Forger::Choose(size_t count) {
    size_t choice = 0;
    for (size_t reach = 1; reach < count && !spent(); reach <<= 8) {
        choice = choice << 8 | _input.front();
        _input = _input.subspan(1);
    }
    return choice % count;
}

void Forger::Forge(Bytes& frame) {
    if (frame.size() < headerSize + wordSize)
        return;
    const std::vector<Place> records = RecordsIn(frame);
    if (records.empty() || Choose(16) == 0) {
        // The frame's own words end where the first record's size begins. With a record at 20 the
        // end is 16, which leaves two words after the header.
        const size_t end = records.empty() ? frame.size() : records.front().start - wordSize;
        if (const size_t count = (end - headerSize) / wordSize; count > 0) {
            const size_t word = Choose(std::min(count, mostOwnFields));
            std::memcpy(&frame[headerSize + word * wordSize], &Pick(words), wordSize);
        }
        return;
    }

    const auto [start, size] = Pick(records);
    // The record is unpacked and packed before the frame is touched, so a record that cannot be
    // read leaves the frame as it was.
    try {
        const Bytes forged = Data::Compress(ForgeRecord(Data::Decompress(std::span(frame).subspan(start, size))));
        const auto forgedSize = static_cast<int32_t>(forged.size());
        std::memcpy(&frame[start - wordSize], &forgedSize, wordSize);
        frame.insert(frame.erase(frame.begin() + start, frame.begin() + start + size), forged.begin(), forged.end());
    } catch (const Data::CodecError&) {
        // An earlier forgery has spoilt the record.
    }
}

// A value of the wrong type only gets the whole answer refused, and no screen sees it.
std::string Forger::ValueLike(std::string_view value) {
    if (value == "true" || value == "false")
        return value == "true" ? "false" : "true";
    // A date is known by its length and by the T at index 10.
    if (value.size() >= dates[0].size() && value[dates[0].find('T')] == 'T')
        return std::string(Pick(dates));
    // Plain text mostly stays as it is, and one time in eight becomes empty.
    if (value.empty() || value.find_first_not_of("-.0123456789") != value.npos)
        return std::string(Choose(8) == 0 ? "" : value);
    if (value.find('.') != value.npos || Choose(16) == 0)
        return std::string(Pick(extremes));
    return std::to_string(Pick(words));
}

std::string Forger::ForgeRecord(const std::string& xml) {
    pugi::xml_document document;
    document.load_string(xml.c_str());

    // Each field is as likely as any other, however often it occurs.
    std::map<std::string, std::vector<pugi::xml_node>> byField;
    // The root itself is never matched, so the document keeps it. A field is named by its parent
    // and itself, which makes a hundred equal entries of a list count as one.
    for (const pugi::xpath_node& match : document.select_nodes("/*//*"))
        byField[std::string(match.parent().name()) + '/' + match.node().name()].push_back(match.node());
    if (byField.empty())
        return xml;
    const auto& all = std::next(byField.begin(), static_cast<ptrdiff_t>(Choose(byField.size())))->second;

    const auto chosen = Choose(3) == 0 ? all : std::vector{Pick(all)};
    // For a plain value, 0 removes it, 1 doubles it, 2 copies the value of some occurrence of the
    // field and the rest make up a new one. An element with fields inside is removed on even
    // numbers and doubled on odd ones.
    const size_t edit = Choose(8);
    const std::string value = edit == 2 ? Pick(all).child_value() : ValueLike(chosen.front().child_value());
    for (pugi::xml_node node : chosen) {
        const bool holdsFields = node.first_child().type() == pugi::node_element;
        if (edit == 0 || (holdsFields && edit % 2 == 0))
            node.parent().remove_child(node);
        else if (edit == 1 || holdsFields)
            node.parent().insert_copy_after(node, node);
        else
            node.text().set(value.c_str());
    }

    std::ostringstream forged;
    document.save(forged, "", pugi::format_raw);
    return forged.str();
}

} // namespace Testing::Fuzz
