#pragma once

#include "server/model/Database.h"

namespace Velmor::Tarrowind::Server {

struct World;

/// Keeps the world on disk, each of its documents as JSON.
class Store {
public:
    explicit Store(const std::filesystem::path& file) : _database(file) {}

    void Load(World& world);
    /// Writes the world's changes in one transaction.
    void Save(World& world);

private:
    Database _database;
};

} // namespace Velmor::Tarrowind::Server
