/*
 * Passes each call to the SettingsFile of the current Host, so without a Host every one of them
 * throws.
 */
#include "platform/Settings.h"

#include "platform/Host.h"
#include "platform/storage/SettingsFile.h"

namespace Platform::Settings {
namespace {

SettingsFile& File() {
    return Host::Current().settings();
}

template <class T>
const T* Find(std::string_view key) {
    // An absent key gives a null pointer and another kind of value fails the type check.
    // std::get_if answers null to both, which is why they read alike.
    return std::get_if<T>(File().Find(key));
}

} // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    // A number stored as an int also reads as a float, so 2 gives 2.0. GetInt does not convert the
    // other way.
    if (const int* whole = Find<int>(key))
        return static_cast<float>(*whole);
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    File().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    File().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    File().Set(key, std::string(value));
}

bool HasKey(std::string_view key) {
    // True for any kind of value, so a getter may still return its fallback.
    return File().Find(key) != nullptr;
}

void DeleteKey(std::string_view key) {
    File().Erase(key);
}

void DeleteAll() {
    File().Clear();
}

} // namespace Platform::Settings
