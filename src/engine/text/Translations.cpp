/*
 * Finds the wording of the interface by its English text. `SetLanguage` points at the wording of
 * one language, which is read from the JSON files in its folder on first use and then kept for the
 * life of the process. `Translate` looks there and falls back on the English text, while `Has` can
 * ask about any language without switching to it.
 */
#include "engine/text/Translations.h"

#include "engine/core/Assets.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

namespace Engine::Translations {
namespace {

using Wording = std::map<std::string, std::string, std::less<>>;

std::string currentLanguage(english);
// Null stands for English. Otherwise it points into the map inside `WordingOf`, whose entries
// never move or go away.
const Wording* currentWording = nullptr;
int currentRevision = 0;

Wording Read(const std::filesystem::path& folder) {
    // With an error code, a missing folder yields no entries in place of an exception, and so an
    // empty wording.
    std::error_code noFolder;
    // The set sorts the paths, so the files merge in the same order however the directory lists
    // them.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, noFolder))
        if (entry.path().extension() == ".json")
            files.insert(entry.path());

    Wording wording;
    for (const auto& file : files) {
        try {
            // `merge` keeps the keys that are already there, so for a duplicate the first file by
            // path wins. A value that is not a string throws here as well.
            wording.merge(nlohmann::json::parse(std::ifstream(file)).get<std::map<std::string, std::string>>());
        } catch (const nlohmann::json::exception& failure) {
            throw LoadError(file.string() + ": " + failure.what());
        }
    }
    return wording;
}

const Wording& WordingOf(std::string_view code) {
    static std::map<std::filesystem::path, Wording> byFolder;
    const std::filesystem::path folder = Assets::Path("text") / code;
    const auto known = byFolder.find(folder);
    // When Read throws, nothing is stored, and the next call reads the folder again.
    return known != byFolder.end() ? known->second : byFolder.emplace(folder, Read(folder)).first->second;
}

} // namespace

void SetLanguage(std::string_view code) {
    if (code == currentLanguage)
        return;
    // This may throw, so it comes before the other changes: after a failure the former language is
    // still fully in place.
    currentWording = code == english ? nullptr : &WordingOf(code);
    currentLanguage = code;
    ++currentRevision;
}

const std::string& language() {
    return currentLanguage;
}

bool rightToLeft() {
    return currentLanguage == "fa" || currentLanguage == "ar";
}

int revision() {
    return currentRevision;
}

std::string Translate(std::string_view englishText) {
    if (currentWording) {
        const auto match = currentWording->find(englishText);
        if (match != currentWording->end() && !match->second.empty())
            return match->second;
    }
    return std::string(englishText);
}

bool Has(std::string_view code, std::string_view englishText) {
    // May read the files of that language, and so may throw `LoadError`.
    const Wording& wording = WordingOf(code);
    const auto match = wording.find(englishText);
    return match != wording.end() && !match->second.empty();
}

} // namespace Engine::Translations
