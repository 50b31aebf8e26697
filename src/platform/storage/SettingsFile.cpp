/*
 * Holds settings in a map and mirrors them to a JSON file. The constructor loads once; Set, Erase
 * and Clear touch only the map and raise _changed, and SaveIfChanged does the writing. A file that
 * fails to load is moved aside, and if that move fails, saving is off for the run so that its
 * contents are not overwritten.
 */
#include "platform/storage/SettingsFile.h"

#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <cmath>
#include <utility>

namespace Platform {
namespace fs = std::filesystem;
using Json = nlohmann::json;
namespace {

SettingsFile::Value ToValue(const Json& json) {
    // JSON has no word for a number that is not finite: one is written as null.
    if (json.is_null())
        return NAN;
    if (json.is_string())
        return json.get<std::string>();
    // An integer beyond the range of int fails the comparison and becomes a float: 3000000000 is
    // kept as 3e9f.
    if (json.is_number_integer() && json.get<double>() == json.get<int>())
        return json.get<int>();
    // An array or an object throws here, and the whole file is then set aside.
    return json.get<float>();
}

} // namespace

SettingsFile::SettingsFile(fs::path file) : _file(std::move(file)) {
    try {
        Load();
    } catch (const std::exception& failure) {
        // Load may have stored some values before the one that threw.
        _values.clear();
        SetAside(failure.what());
    }
}

const SettingsFile::Value* SettingsFile::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void SettingsFile::Set(std::string_view key, Value value) {
    // The type counts as well as the value: 1.0f over 1 is a change. So is NaN over NaN, which
    // never compares equal.
    if (const Value* old = Find(key); old && *old == value)
        return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed = true;
}

void SettingsFile::Erase(std::string_view key) {
    _changed |= _values.erase(std::string(key)) > 0;
}

void SettingsFile::Clear() {
    _changed |= !_values.empty();
    _values.clear();
}

void SettingsFile::SaveIfChanged() {
    if (!_changed || !_mayReplace)
        return;
    Json json = Json::object();
    for (const auto& [key, value] : _values)
        json[key] = std::visit([](const auto& held) { return Json(held); }, value);
    try {
        // Text that is not valid UTF-8 gets replacement characters; by default dump would throw an
        // exception that is not caught here.
        Files::Replace(_file, json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
        _changed = _failing = false;
    } catch (const std::system_error& failure) {
        // _changed stays set, so the next call tries again; _failing holds back the log until a
        // save succeeds.
        if (!std::exchange(_failing, true))
            spdlog::error("The settings cannot be saved: {}", failure.what());
    }
}

void SettingsFile::Load() {
    const auto text = Files::Read(_file);
    if (!text)
        return;
    for (const auto& [key, value] : Json::parse(*text).get<Json::object_t>())
        _values.emplace(key, ToValue(value));
}

void SettingsFile::SetAside(std::string_view reason) {
    std::error_code error;
    fs::path aside = _file.string() + ".unreadable";
    // Looks for a free name, first .unreadable, then .unreadable-2 and so on, since a rename would
    // overwrite an earlier file.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.unreadable-{}", _file.string(), number);
    fs::rename(_file, aside, error);
    _mayReplace = !error;
    spdlog::warn("The settings cannot be read ({}); {}", reason,
                 error ? "this run's will not be saved" : "they are kept as " + aside.string());
}

} // namespace Platform
