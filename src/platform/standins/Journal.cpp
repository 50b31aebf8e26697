/*
 * Appends each event to a log file as one flushed JSON line and then tells the `written` listener,
 * if any. The file is opened at the first write.
 */
#include "platform/standins/Journal.h"

#include <nlohmann/json.hpp>

namespace Platform {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
namespace {

constexpr uintmax_t startAfreshBytes = 2 << 20;

} // namespace

void Journal::Write(const std::string& service, const std::string& name, const EventParameters& parameters) {
    Json pairs = Json::array();
    // Pairs stay arrays, not object members, so order and repeated names survive: a=1, a=2 gives
    // [["a",1],["a",2]].
    for (const auto& [key, value] : parameters)
        pairs.push_back(Json::array({key, std::visit([](const auto& held) { return Json(held); }, value)}));
    const Json line{{"service", service}, {"event", name}, {"parameters", pairs}};

    if (!_out.is_open())
        Open();
    _out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    if (written)
        written({service, name, parameters});
}

void Journal::WriteTexts(const std::string& service, const std::string& name, const TextParameters& parameters) {
    Write(service, name, EventParameters(parameters.begin(), parameters.end()));
}

void Journal::Open() {
    std::error_code error;
    // Checked only on opening; a missing file sets `error` and is left to `open` to create.
    if (const auto size = fs::file_size(_file, error); !error && size > startAfreshBytes)
        fs::rename(_file, _file.string() + ".old", error);
    _out.open(_file, std::ios::app);
}

} // namespace Platform
