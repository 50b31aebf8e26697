/*
 * Parses the path of a report, writes its trace to standard output and turns an exception into a
 * message on standard error and exit code 1.
 */
#include "battle-trace/Trace.h"
#include "data/BattleRecords.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    using namespace Velmor::Tarrowind;

    CLI::App app(
        "Replays a stored battle and prints the frame number, the stars and a hash of the field for each frame.");
    std::string file;
    app.add_option("report", file, "A BattleReport, as XML")->required();
    app.set_version_flag("--version", TARROWIND_VERSION);
    CLI11_PARSE(app, argc, argv);

    try {
        WriteTrace(LoadReport(file), std::cout);
    } catch (const std::exception& error) {
        std::cerr << file << ": " << error.what() << '\n';
        return 1;
    }
    // Flushing first lets a late write error reach the exit code.
    return std::cout.flush() ? 0 : 1;
}
