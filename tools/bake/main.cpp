/*
 * Reads the command line and then either bakes all the content or draws a preview of one recipe.
 * Baking gathers the jobs of four bakers, prints each error and the totals, and yields 1 if there
 * was an error. An exception that escapes either path is printed by main's own handler, which also
 * returns 1.
 */
#include "bake/models/ModelBaker.h"
#include "bake/shell/Bakery.h"
#include "bake/sounds/SoundJobs.h"
#include "bake/sprites/SpriteJobs.h"
#include "bake/water/Caustics.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

using namespace tess;

int bakeAll(const BakeFolders& folders) {
    const std::vector<Baker> bakers{
        {"models", modelJobs}, {"sounds", soundJobs}, {"sprites", spriteJobs}, {"water", waterJobs}};
    const BakeReport report = bake(bakers, folders);
    for (const std::string& error : report.errors)
        fmt::print(stderr, "{}\n", error);
    fmt::print("{} baked, {} up to date, {} failed\n", report.baked, report.upToDate, report.errors.size());
    return report.errors.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) try {
    BakeFolders folders{".", "build/assets", "build/baked"};
    CLI::App app("Bakes the sources in content/ into the game's assets.");
    app.add_option("--root", folders.root, "The project's folder");
    app.add_option("--assets", folders.assets, "Where the assets go");
    app.add_option("--ledger", folders.ledger, "Where to remember what has been baked");
    std::vector<std::filesystem::path> preview;
    // Takes exactly two values, the recipe and the PNG. With another number CLI11_PARSE returns
    // from main before any work starts.
    app.add_option("--preview", preview, "Instead of baking, draw a recipe file into a PNG")->expected(2);
    CLI11_PARSE(app, argc, argv);
    if (preview.empty())
        return bakeAll(folders);
    previewRecipe(folders.root / "content", preview[0], preview[1]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
