/*
 * Reads the command line into App::Options, runs the game, and turns an exception from starting or
 * running it into one line on the error stream and a failing exit code.
 */
#include "app/App.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    using Velmor::Tarrowind::App;
    using Velmor::Tessaline::Client::Settings;

    App::Options options;
    const auto setServer = [&](const std::string& address) {
        // Parse leaves the option empty for an address it cannot read, and the error thrown then
        // is reported by CLI11_PARSE below.
        options.server = Settings::Parse(address);
        if (!options.server)
            throw CLI::ValidationError("--server", "expected a numeric address and a port, such as 127.0.0.1:5501");
    };
    const auto setProfile = [&](const std::string& folder) { options.profile = folder; };

    CLI::App commandLine("Tarrowind: build a base, train an army and drive back the gloom.", "tarrowind");
    commandLine.add_option_function<std::string>("--server", setServer, "The server to play on")->type_name("IP:PORT");
    commandLine.add_option_function<std::string>("--profile", setProfile, "Keep all of this player's files in DIR")
        ->type_name("DIR");
    commandLine.set_version_flag("--version", TARROWIND_VERSION);
    // Returns from main by itself after a bad argument, --help or --version, so no App is made
    // then.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        App(options).runtime().Run();
    } catch (const std::exception& failure) {
        std::cerr << "tarrowind: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
