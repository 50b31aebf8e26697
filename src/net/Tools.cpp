#include "net/Tools.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace Velmor::Tessaline::Client::Tools {

std::string GenerateToken() {
    constexpr size_t length = 11;
    constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    // Bytes beyond the last whole alphabet would favour its first letters.
    constexpr unsigned fairLimit = 256 - 256 % alphabet.size();

    std::string token;
    while (token.size() < length) {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1)
            throw std::runtime_error("The system has no random numbers to give.");
        if (byte < fairLimit)
            token += alphabet[byte % alphabet.size()];
    }
    return token;
}

} // namespace Velmor::Tessaline::Client::Tools
