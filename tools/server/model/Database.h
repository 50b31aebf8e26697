#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

struct sqlite3;

namespace Velmor::Tarrowind::Server {

/// Texts by kind and id in an SQLite file, which it holds for this process alone. Every failure throws.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    void ReadAll(std::string_view kind, const std::function<void(std::string_view body)>& take);
    void Write(std::string_view kind, int64_t id, std::string_view body);
    void Delete(std::string_view kind, int64_t id);

    /// When this returns, all that `writes` did is on the disk; when it throws, none of it is.
    void Transact(const std::function<void()>& writes);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};

} // namespace Velmor::Tarrowind::Server
