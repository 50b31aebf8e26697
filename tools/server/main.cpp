/*
 * Reads the command line, starts the server and polls it until a signal or an exception ends the
 * process.
 */
#include "server/LocalServer.h"

#include <CLI/CLI.hpp>
#include <spdlog/spdlog.h>

using namespace Velmor::Tarrowind::Server;

// Every answered request is already on disk, so any signal may end the process.
int main(int argc, char** argv) try {
    LocalServer::Options options{.port = 5501};
    int64_t clockOffset = 0;
    std::string start = "new";

    CLI::App app("A local server for Tarrowind.");
    app.set_version_flag("--version", TARROWIND_VERSION);
    app.add_option("--port", options.port, "The TCP and UDP port on 127.0.0.1; 0 takes a free one")
        ->capture_default_str();
    app.add_option("--data", options.data, "The folder of the world and the outbox")->required();
    app.add_option("--clock-offset", clockOffset, "Seconds to add to the system's clock");
    app.add_option("--start", start, "What new accounts start with")
        ->check(CLI::IsMember({"new", "veteran"}))
        ->capture_default_str();
    // This macro returns from main by itself for help, the version or a bad argument, so no server
    // is started then.
    CLI11_PARSE(app, argc, argv);
    // The check above lets only two words through, so whatever is not veteran is new.
    options.start = start == "veteran" ? Start::veteran : Start::newcomer;

    LocalServer server(options);
    // Shifted before the first Poll, so that no request is handled at the unshifted time.
    server.SkipTime(std::chrono::seconds(clockOffset));
    // Asks the server for its port, since the option may be 0.
    fmt::print("Listening on 127.0.0.1:{}. Mail goes to {}\n", server.port(), (options.data / "outbox").string());
    // Output to a pipe is buffered, and the loop below would leave the line unseen.
    std::fflush(stdout);
    for (;;)
        server.Poll(std::chrono::hours(1));
} catch (const std::exception& failure) {
    spdlog::error("The server cannot run: {}", failure.what());
    return EXIT_FAILURE;
}
