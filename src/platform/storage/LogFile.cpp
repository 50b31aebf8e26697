/*
 * Adds a rotating file to the default logger's sinks while the object lives; a file that cannot be
 * opened costs a warning, not the run.
 */
#include "platform/storage/LogFile.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

namespace Platform {
namespace {

constexpr size_t maxBytes = 4 << 20;
constexpr size_t olderFiles = 2;

} // namespace

LogFile::LogFile(const std::filesystem::path& file) {
    try {
        // The last argument rotates on opening, so each run begins a fresh file.
        _sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), maxBytes, olderFiles, true);
        spdlog::default_logger()->sinks().push_back(_sink);
        spdlog::flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& failure) {
        spdlog::warn("This run has no log file: {}", failure.what());
    }
}

LogFile::~LogFile() {
    std::erase(spdlog::default_logger()->sinks(), _sink);
}

} // namespace Platform
