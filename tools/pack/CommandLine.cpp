/*
 * Reads the options, registers the game's classes, runs Pack and prints a line for each mistake to
 * stderr. The exit code is a failure if there was at least one.
 */
#include "pack/CommandLine.h"

#include "app/Classes.h"
#include "engine/scene/Scene.h"
#include "pack/Packer.h"

#include <CLI/CLI.hpp>

namespace lk::pack {

int RunCommandLine(int argc, char** argv)
{
    PackOptions options;
    CLI::App app("Checks a content folder and packs it into bundles");
    app.add_option("source", options.source, "The content folder")->required();
    app.add_option("output", options.output, "Where the bundles go")->required();
    app.add_option("--borrow", options.borrowed,
                   "A content folder whose templates, pictures, sounds and ids may be used");
    app.add_option("--cache", options.cache, "Keeps pictures and sounds between runs; by default beside the output")
        ->envname("LATCHKEY_PACK_CACHE");
    // Returns from this function at once for --help or bad arguments.
    CLI11_PARSE(app, argc, argv);
    // Only known after parsing. An output of build/data gives build/pack-cache.
    if (options.cache.empty())
        options.cache = options.output.parent_path() / "pack-cache";

    RegisterAllClasses();
    const std::set<std::string> errors = Pack(options);
    Scene::Shutdown();
    for (const std::string& error : errors)
        fmt::print(stderr, "{}\n", error);
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace lk::pack
