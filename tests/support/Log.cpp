/*
 * Keeps what is logged, so that tests can count lines and take the errors they expect. Capture
 * makes the recorder the default logger; from then on each message goes into one list, and errors
 * into a second as well, both under one mutex.
 */
#include "support/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace Testing::Log {
namespace {

std::mutex mutex;
std::vector<std::string> lines;
std::vector<std::string> errors;

// The sink needs no lock of its own, since the mutex above guards the lists against their readers
// too.
class Recorder : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
    void sink_it_(const spdlog::details::log_msg& message) override {
        std::scoped_lock lock(mutex);
        lines.emplace_back(message.payload.begin(), message.payload.end());
        if (message.level >= spdlog::level::err)
            errors.push_back(lines.back());
    }
    void flush_() override {}
};

auto Containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

} // namespace

void Capture() {
    auto logger = std::make_shared<spdlog::logger>("test", std::make_shared<Recorder>());
    if (std::getenv("TARROWIND_VERBOSE"))
        logger->sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger->set_level(spdlog::level::debug);
    spdlog::set_default_logger(logger);
}

void Clear() {
    std::scoped_lock lock(mutex);
    lines.clear();
    errors.clear();
}

int TakeErrors(std::string_view text) {
    std::scoped_lock lock(mutex);
    // An empty text is found in any line and so takes all errors. The list of lines is untouched,
    // so Count still finds them.
    return static_cast<int>(std::erase_if(errors, Containing(text)));
}

std::vector<std::string> Errors() {
    std::scoped_lock lock(mutex);
    return errors;
}

int Count(std::string_view text) {
    std::scoped_lock lock(mutex);
    return static_cast<int>(std::ranges::count_if(lines, Containing(text)));
}

} // namespace Testing::Log
