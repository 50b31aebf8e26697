/*
 * Runs one sample scene, chosen by a subcommand. The samples table supplies the subcommands, main
 * parses the command line into Options, and Run sets up the host and the runtime, loads the scene
 * and stays in the runtime's loop until it quits. The mail settings are handed to the EmailTest
 * component when its scene has loaded.
 */
#include "engine/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "net/Settings.h"
#include "platform/Application.h"
#include "platform/Host.h"
#include "samples/EmailTest.h"

#include <CLI/CLI.hpp>
#include <spdlog/spdlog.h>

#include <iostream>

namespace {

using namespace Engine;
using Velmor::Tarrowind::Samples::EmailTest;
using ServerAddress = Velmor::Tessaline::Client::Settings;

struct Sample {
    const char* command;
    const char* description;
    const char* scene;
    /// A sample without a window ends after this long.
    std::optional<double> headlessSeconds;
};

// A new row gives a new subcommand. The names "network", "mail" and "ads" are also looked up in
// main, so they have to change in both places.
constexpr Sample samples[] = {
    {"names", "Print 30 made-up player names", "SampleNames", 0.1},
    {"network", "Connect to a server, greet it and print its time", "SampleNetwork", 2},
    {"mail", "Send a recovery code; the password is read from TARROWIND_SMTP_PASSWORD", "SampleMail"},
    {"ads", "Try every call of the ads framework", "SampleSplash"},
    {"tween", "Walk a villager to a point", "SampleTween"},
    {"fps", "Show the frame rate", "SampleFrameRate"},
};

struct Options {
    std::optional<std::filesystem::path> profile;
    Platform::Smtp::Account mailAccount;
    std::string logo;
};

void Run(const Sample& sample, const Options& options) {
    // Apart from the player's own files, whose launch count and ad revenue a sample must not change.
    const auto host =
        Platform::Host::OnDesktop(options.profile ? *options.profile : Platform::Profile::OfUser().state / "samples");
    Runtime runtime({.assets = Platform::Application::AssetsFolder(),
                     .title = sample.description,
                     .headless = sample.headlessSeconds.has_value()});
    // The subscriptions end with this owner. It is declared after the host and the runtime and so
    // is destroyed before them, and no callback outlives the locals that it refers to.
    const Tracked owner;
    runtime.frameEnded.Subscribe(&owner, [&, frames = 0]() mutable {
        host->EndFrame();
        // Time is counted in frames and not by the clock. At 60 frames a second, 0.1 seconds would
        // be 6 frames, and the seventh quits.
        if (sample.headlessSeconds && ++frames > *sample.headlessSeconds * Time::framesPerSecond)
            runtime.Quit();
    });
    // Subscribed before the load below, so that the first scene is caught. Scenes without an
    // EmailTest are left alone.
    Scenes::loaded().Subscribe(&owner, [&](const std::string&) {
        if (const auto sender = Scenes::FindComponent<EmailTest>()) {
            sender->account = options.mailAccount;
            sender->logo = options.logo;
        }
    });
    Scenes::Load(sample.scene);
    runtime.Run();
}

// Runs while the command line is parsed, so CLI11_PARSE reports a bad address like any other wrong
// option, and the override is in place before the scene connects.
void UseServer(const std::string& address) {
    const auto server = ServerAddress::Parse(address);
    if (!server)
        throw CLI::ValidationError("--server", "expected a numeric address and a port");
    ServerAddress::Override(server);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Tarrowind's sample scenes and test tools.", "tarrowind-samples");
    // Exactly one subcommand must be given. Fallthrough lets --profile stand after it as well, and
    // is set before the subcommands are added because they inherit it on creation.
    commandLine.require_subcommand(1)->fallthrough();
    commandLine.set_version_flag("--version", TARROWIND_VERSION);
    commandLine.add_option("--profile", options.profile, "Keep the samples' files in DIR")->type_name("DIR");
    for (const Sample& sample : samples)
        commandLine.add_subcommand(sample.command, sample.description);

    commandLine.get_subcommand("network")
        ->add_option_function<std::string>("--server", UseServer)
        ->type_name("IP:PORT");
    CLI::App& mail = *commandLine.get_subcommand("mail");
    // Required only when the mail subcommand is used; the other samples run without it.
    mail.add_option("--host", options.mailAccount.host, "The SMTP server")->required();
    mail.add_option("--port", options.mailAccount.port)->capture_default_str();
    mail.add_option("--address", options.mailAccount.address, "The sender, and the name to log in with")->required();
    mail.add_option("--authorities", options.mailAccount.authorities, "Certificates to trust in place of the system's");
    mail.add_option("--logo", options.logo, "The address of the picture at the top of the mail");
    CLI11_PARSE(commandLine, argc, argv);
    if (const char* password = std::getenv("TARROWIND_SMTP_PASSWORD"))
        options.mailAccount.password = password;

    // Prints the bare message without time or level, so that the names come out as plain lines.
    // The ads sample also shows debug messages.
    spdlog::set_pattern("%v");
    spdlog::set_level(commandLine.got_subcommand("ads") ? spdlog::level::debug : spdlog::level::info);
    try {
        for (const Sample& sample : samples)
            if (commandLine.got_subcommand(sample.command))
                Run(sample, options);
    } catch (const std::exception& failure) {
        std::cerr << "tarrowind-samples: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
