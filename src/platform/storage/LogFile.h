#pragma once

#include <spdlog/common.h>

#include <filesystem>

namespace Platform {

/// Copies the log into a file while it lives. The logs of the last two runs are kept beside it.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& file);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    spdlog::sink_ptr _sink;
};

} // namespace Platform
