#include "app/Mirrowen.h"
#include "engine/App/Application.h"
#include "engine/App/QuitSignals.h"
#include "engine/Core/Log.h"
#include "engine/Core/Storage/DataFolder.h"

#include <iostream>

#include <CLI/CLI.hpp>

namespace Mirrowen {

using namespace Engine;

namespace {

constexpr int BadCommandLine = 2;

/// Answers with the exit status when the program is to end here.
std::optional<int> ReadCommandLine(int count, char** arguments, AppOptions& options) {
    const auto readSize = [&](const std::string& text) {
        options.size = ParseSize(text);
        if (!options.size) throw CLI::ValidationError("--size takes a width and a height, as in 540x960");
    };

    CLI::App parser("Drag to steer the cat past the guards and out of the building.", "mirrowen");
    parser.set_version_flag("--version", options.info.name + " " + options.info.version, "Print the version and exit");
    parser.add_option("--data-dir", options.dataFolder, "Where progress is kept (~/.local/share/mirrowen)")
        ->type_name("DIR");
    parser.add_option_function<std::string>("--size", readSize, "The window's size (9:16, fitting the desktop)")
        ->type_name("WxH");
    parser.add_option("--link", options.info.startLink, "Start as if opened by this link")->type_name("URL");

    try {
        parser.parse(count, arguments);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << "mirrowen: " << error.what() << " (see --help).\n";
        return BadCommandLine;
    }
}

void EchoErrors(const LogEntry& entry) {
    if (entry.level >= ELogLevel::Error) std::cerr << Log::Format(entry) << '\n';
}

int Play(int count, char** arguments) {
    AppOptions options = Options();
    if (const std::optional<int> status = ReadCommandLine(count, arguments, options)) return *status;
    if (options.dataFolder.empty()) options.dataFolder = DataFolder::Default("mirrowen");
    options.hasWindow = true;

    const QuitSignals signals;
    Log::OnEntry.Subscribe(UntilShutdown(), EchoErrors);
    Application(options).Run();
    return EXIT_SUCCESS;
}

}

}

int main(int count, char** arguments) {
    try {
        return Mirrowen::Play(count, arguments);
    } catch (const std::exception& error) {
        std::cerr << "mirrowen: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
