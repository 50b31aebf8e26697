/*
 * Serves remote configuration from a local JSON file, with every value held as text. Fetch reads
 * the file into _fetched, Activate copies that to _active, and the getters look in _active before
 * _defaults, so nothing fetched is visible until it is activated. Completion callbacks are posted
 * to the queue, not called from here.
 */
#include "platform/standins/LocalRemoteConfig.h"

#include "platform/standins/CallbackQueue.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <charconv>

namespace Platform {
using Json = nlohmann::json;
namespace {

template <class Number>
Number Parse(const std::string& text) {
    // from_chars leaves this zero alone when it finds no number, and stops at the first character
    // that does not fit: "12 gems" gives 12, "gems" gives 0.
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

void LocalRemoteConfig::SetDefaults(const Defaults& defaults, std::function<void()> done) {
    _defaults.clear();
    for (const auto& [key, value] : defaults)
        _defaults[key] = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
    _callbacks.Post(std::move(done));
}

void LocalRemoteConfig::Fetch(std::chrono::seconds, std::function<void()> done) {
    // The callback is dropped unposted, as with a service that never answers.
    if (!script.answersFetch)
        return;
    try {
        for (const auto& [key, value] : Json::parse(Files::Read(_file).value_or("{}")).get<Json::object_t>())
            _fetched[key] = value.is_string() ? value.get<std::string>() : value.dump();
    } catch (const std::exception& failure) {
        spdlog::warn("{} cannot be read: {}", _file.string(), failure.what());
    }
    // Posted after a read failure too: it says that the fetch has ended, not that it brought
    // anything.
    _callbacks.Post(std::move(done));
}

void LocalRemoteConfig::Activate(std::function<void(bool)> done) {
    if (script.activates)
        _active = _fetched;
    _callbacks.Post(std::bind_front(done, script.activates));
}

std::string LocalRemoteConfig::GetString(const std::string& key) const {
    for (const Texts* texts : {&_active, &_defaults})
        if (const auto found = texts->find(key); found != texts->end())
            return found->second;
    return "";
}

int64_t LocalRemoteConfig::GetLong(const std::string& key) const {
    return Parse<int64_t>(GetString(key));
}

double LocalRemoteConfig::GetDouble(const std::string& key) const {
    return Parse<double>(GetString(key));
}

bool LocalRemoteConfig::GetBool(const std::string& key) const {
    const std::string text = GetString(key);
    return text == "true" || text == "1";
}

} // namespace Platform
