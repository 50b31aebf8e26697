/*
 * Finds sounds by name in a cache that belongs to the current asset folder. A first request opens
 * the file, measures its length from the raw Ogg pages and stores the result. A failed open stores
 * nothing, so the next request tries the disk again.
 */
#include "engine/audio/Sound.h"

#include "engine/core/PerAssetFolder.h"

#include <fmt/format.h>

#include <cstring>
#include <fstream>

namespace Engine {
namespace {

// Gives 0 when the number would run past the end. The first test keeps the subtraction from
// wrapping.
template <class Number>
Number ReadAt(std::string_view bytes, size_t offset) {
    Number number = 0;
    if (offset < bytes.size() && bytes.size() - offset >= sizeof number)
        std::memcpy(&number, bytes.data() + offset, sizeof number);
    return number;
}

/// The sample count of the last page over the rate of the first, so that no decoder or device is needed.
float OggLength(std::ifstream& file) {
    constexpr size_t rateOffset = 40;
    constexpr size_t sampleCountOffset = 6;
    // 27 bytes of fixed header, a segment table of 255 and 255 segments of 255 bytes: 27 + 255 +
    // 65025.
    constexpr std::streamoff longestPage = 65307;

    std::string head(rateOffset + sizeof(uint32_t), 0);
    file.read(head.data(), std::ssize(head));
    const std::streamoff size = file.seekg(0, std::ios::end).tellg();
    // A file shorter than the head has left the stream failed, so `tellg` gave -1; the clamp turns
    // that into an empty tail and the length into 0.
    std::string tail(std::clamp<std::streamoff>(size, 0, longestPage), 0);
    file.seekg(-std::ssize(tail), std::ios::end).read(tail.data(), std::ssize(tail));

    const auto rate = ReadAt<uint32_t>(head, rateOffset);
    const size_t lastPage = tail.rfind("OggS");
    if (rate == 0 || lastPage == std::string::npos)
        return 0;
    return static_cast<float>(ReadAt<int64_t>(tail, lastPage + sampleCountOffset)) / static_cast<float>(rate);
}

} // namespace

const Sound* Sound::Load(std::string_view name) {
    static PerAssetFolder<std::map<std::string, Sound, std::less<>>> caches;
    auto& cache = caches.current();
    if (const auto known = cache.find(name); known != cache.end())
        return &known->second;

    const std::filesystem::path path = Assets::Path(fmt::format("sounds/{}.ogg", name));
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw LoadError(fmt::format("there is no sound \"{}\"", name));
    // Map entries stay put as others are added, so the pointer remains valid.
    return &cache.emplace(name, Sound{std::string(name), path, OggLength(file)}).first->second;
}

void Parse(std::string_view text, const Sound*& value) {
    value = text.empty() ? nullptr : Sound::Load(text);
}

} // namespace Engine
