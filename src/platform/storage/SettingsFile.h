#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

/// One flat JSON object of numbers and texts.
class SettingsFile {
public:
    using Value = std::variant<int, float, std::string>;

    /// A file that cannot be read is set aside under another name, and the settings start empty.
    explicit SettingsFile(std::filesystem::path file);

    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Erase(std::string_view key);
    void Clear();

    /// A failure is logged once, and the next call tries again.
    void SaveIfChanged();

private:
    void Load();
    void SetAside(std::string_view reason);

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
    bool _failing = false;
    /// False when an unreadable file could not be moved out of the way.
    bool _mayReplace = true;
};

} // namespace Platform
