/*
 * Command line that draws one sheet and saves it as a PNG. The arguments fill local variables, the
 * chosen kind picks a function that lists the subjects, and the studio draws that list.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "sheets/Studio.h"

using namespace dashmere::sheets;

int main(int argc, char** argv) {
    std::string kind, output = "sheet.png", model = "Cast/runner00";
    std::vector<std::string> names;
    int cellSize = 200;

    // The keys are also the kinds the parser accepts, so the lookup below can't miss. The lambdas
    // capture by reference because the names and model are only filled in by parsing, after this
    // table is made.
    const std::map<std::string, std::function<Sheet()>> sheets{
        {"cast", CastSheet},
        {"outfits", OutfitSheet},
        {"boards", BoardSheet},
        {"props", PropSheet},
        {"clips", [&] { return ClipSheet(names.empty() ? std::vector<std::string>{"Clips/Run"} : names, model); }},
        {"models", [&] { return ModelSheet(names); }},
    };

    CLI::App app("Draws a contact sheet of the baked art with the game's own renderer.", "sheets");
    app.add_option("SHEET", kind, "Which sheet")->required()->check(CLI::IsMember(sheets));
    app.add_option("NAME", names, "The models, or the clips as File or File#clip");
    app.add_option("-o,--output", output, "The PNG file to write")->capture_default_str();
    app.add_option("--on", model, "The model that plays the clips")->capture_default_str();
    app.add_option("--size", cellSize, "Pixels across one picture")->check(CLI::Range(32, 2048))->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    try {
        Studio studio(cellSize);
        const Sheet sheet = sheets.at(kind)();
        // Reached, for example, by "models" with no names; the picture would have no rows.
        if (sheet.subjects.empty()) throw std::runtime_error("there is nothing to draw");
        studio.Draw(sheet).SavePng(output);
    } catch (const std::exception& failure) {
        std::cerr << "sheets: " << failure.what() << '\n';
        return 1;
    }
}
