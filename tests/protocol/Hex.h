#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Testing {

/// The bytes that a text of hexadecimal digit pairs spells. Blanks are for the reader.
inline std::vector<uint8_t> Hex(std::string digits) {
    std::erase(digits, ' ');
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

} // namespace Testing
