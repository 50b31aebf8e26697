/*
 * Keeps texts in one SQLite table, keyed by kind and id. Reads and writes alike go through Query,
 * which prepares, binds, steps and finalizes one statement, while Check turns an SQLite error into
 * an exception. Writes made inside Transact are committed together; outside it each is a
 * transaction of its own.
 */
#include "server/model/Database.h"

#include <sqlite3.h>

namespace Velmor::Tarrowind::Server {
namespace {

void Check(sqlite3* database, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw std::runtime_error(fmt::format("The server's store failed: {}.", sqlite3_errmsg(database)));
}

int Bind(sqlite3_stmt* statement, int index, int64_t value) {
    return sqlite3_bind_int64(statement, index, value);
}

// SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the text must live until Query
// finalizes the statement.
int Bind(sqlite3_stmt* statement, int index, std::string_view value) {
    return sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

/// Runs one statement and hands `take` the first column of each row.
template <class... Parameters>
void Query(sqlite3* database, const char* sql, const std::function<void(std::string_view)>& take,
           Parameters... parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    [[maybe_unused]] int index = 0;
    (Check(database, Bind(statement, ++index, parameters)), ...);

    int result = 0;
    // The text belongs to SQLite and lasts only until the next step, so `take` must copy what it
    // wants to keep.
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        take(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    Check(database, result);
}

template <class... Parameters>
void Execute(sqlite3* database, const char* sql, Parameters... parameters) {
    Query(
        database, sql, [](std::string_view) {}, parameters...);
}

} // namespace

Database::Database(const std::filesystem::path& file) : _handle(nullptr, sqlite3_close) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(file.c_str(), &handle);
    // SQLite may hand out a handle even when opening fails. Owning it before the check lets the
    // message be read from it and still closes it.
    _handle.reset(handle);
    Check(handle, result);
    Execute(handle, "PRAGMA locking_mode = EXCLUSIVE");
    Execute(handle, "PRAGMA journal_mode = WAL");
    // With WAL, NORMAL would not sync at each commit, and a power cut could lose what Transact had
    // reported as done.
    Execute(handle, "PRAGMA synchronous = FULL");
    Execute(handle, "CREATE TABLE IF NOT EXISTS documents "
                    "(kind TEXT NOT NULL, id INTEGER NOT NULL, body TEXT NOT NULL, PRIMARY KEY (kind, id))");
}

void Database::ReadAll(std::string_view kind, const std::function<void(std::string_view)>& take) {
    Query(_handle.get(), "SELECT body FROM documents WHERE kind = ?", take, kind);
}

void Database::Write(std::string_view kind, int64_t id, std::string_view body) {
    Execute(_handle.get(), "INSERT OR REPLACE INTO documents VALUES (?, ?, ?)", kind, id, body);
}

void Database::Delete(std::string_view kind, int64_t id) {
    Execute(_handle.get(), "DELETE FROM documents WHERE kind = ? AND id = ?", kind, id);
}

void Database::Transact(const std::function<void()>& writes) {
    Execute(_handle.get(), "BEGIN");
    try {
        writes();
        Execute(_handle.get(), "COMMIT");
    } catch (...) {
        // Some errors make SQLite roll back by itself. A second ROLLBACK would then fail, and its
        // exception would hide the first one.
        if (!sqlite3_get_autocommit(_handle.get()))
            Execute(_handle.get(), "ROLLBACK");
        throw;
    }
}

} // namespace Velmor::Tarrowind::Server
