/*
 * Encrypts each secret with AES-256-GCM into a file of its own. A file is a 44-byte header of
 * salt, nonce and tag, then the sealed bytes, which are as long as the secret: 10 bytes make a
 * file of 54. Set draws a fresh salt and nonce, Crypt derives the key from salt and identity, and
 * Files::Replace writes the result; Get reads the header back and lets Crypt check the tag.
 */
#include "platform/storage/SealedFile.h"

#include "platform/storage/Files.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <memory>

namespace Platform {
namespace fs = std::filesystem;
namespace {

/// What precedes the sealed bytes in a file.
struct Header {
    // Byte arrays need no padding, so the struct is copied to and from the file as it stands.
    // Changing the size or place of a field makes existing files unreadable.
    std::array<uint8_t, 16> salt;
    std::array<uint8_t, 12> nonce;
    std::array<uint8_t, 16> tag;
};

// The values are passed on as OpenSSL's enc argument, where 1 encrypts and 0 decrypts.
enum class Direction { Open = 0, Seal = 1 };

uint8_t* Bytes(std::string& text) {
    return reinterpret_cast<uint8_t*>(text.data());
}

/// Turns `text` over in place. Sealing fills in the header's tag; opening checks it.
bool Crypt(Direction direction, const std::string& identity, Header& header, std::string& text) {
    std::array<uint8_t, 32> key{};
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const auto tag = [&](int request) {
        return EVP_CIPHER_CTX_ctrl(cipher, request, sizeof header.tag, header.tag.data()) == 1;
    };
    int written = 0;
    // The chain stops at the first failure, and its order matters: GCM needs the expected tag
    // before the final step when opening, and yields the tag only after it when sealing. The text
    // is already changed when the final step refuses the tag, so a caller must drop it on false.
    return cipher &&
           HMAC(EVP_sha256(), header.salt.data(), sizeof header.salt, reinterpret_cast<const uint8_t*>(identity.data()),
                identity.size(), key.data(), nullptr) &&
           EVP_CipherInit(cipher, EVP_aes_256_gcm(), key.data(), header.nonce.data(), static_cast<int>(direction)) &&
           EVP_CipherUpdate(cipher, Bytes(text), &written, Bytes(text), static_cast<int>(text.size())) &&
           (direction == Direction::Seal || tag(EVP_CTRL_GCM_SET_TAG)) &&
           EVP_CipherFinal_ex(cipher, Bytes(text) + written, &written) &&
           (direction == Direction::Open || tag(EVP_CTRL_GCM_GET_TAG));
}

} // namespace

SealedFile::SealedFile(fs::path stem, std::string identity) : _stem(std::move(stem)), _identity(std::move(identity)) {}

std::string SealedFile::MachineAndUser() {
    std::string machine = Files::FirstLine("/etc/machine-id");
    if (machine.empty())
        machine = Files::FirstLine("/var/lib/dbus/machine-id");
    // This text feeds the key when used as the identity, so another format would leave files
    // sealed earlier unopenable.
    return fmt::format("{}:{}", machine, getuid());
}

std::optional<std::string> SealedFile::Get(const std::string& key) try {
    auto contents = Files::Read(FileOf(key));
    if (!contents)
        return std::nullopt;
    if (Header header; contents->size() >= sizeof header) {
        std::memcpy(&header, contents->data(), sizeof header);
        contents->erase(0, sizeof header);
        if (Crypt(Direction::Open, _identity, header, *contents))
            return contents;
    }
    throw CredentialError(FileOf(key).string() + " is damaged, or was sealed on another machine or by another user");
} catch (const std::system_error& failure) {
    throw CredentialError(failure.what());
}

void SealedFile::Set(const std::string& key, const std::string& secret) try {
    Header header{};
    std::string sealed = secret;
    // Random bytes fill the whole header; sealing then overwrites the tag.
    if (RAND_bytes(reinterpret_cast<uint8_t*>(&header), sizeof header) != 1 ||
        !Crypt(Direction::Seal, _identity, header, sealed))
        throw CredentialError("The secret cannot be sealed");
    Files::Replace(FileOf(key), std::string(reinterpret_cast<const char*>(&header), sizeof header) + sealed);
} catch (const std::system_error& failure) {
    throw CredentialError(failure.what());
}

void SealedFile::Delete(const std::string& key) try {
    fs::remove(FileOf(key));
} catch (const std::system_error& failure) {
    throw CredentialError(failure.what());
}

fs::path SealedFile::FileOf(const std::string& key) const {
    return _stem.string() + '.' + key;
}

} // namespace Platform
