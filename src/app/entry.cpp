#include "app/entry.hpp"

#include <cstdint>
#include <iostream>

#include "app/level_hint.hpp"
#include "levels/level_catalog.hpp"
#include "levels/level_reader.hpp"
#include "levels/terminal_text.hpp"

namespace velmora {
namespace {

int waitForEnter(std::istream& in, int status) {
    std::cout << emptyCatalogueMessage << '\n' << pressEnterPrompt;
    // After the prompt, so its text stays as it is: what there is to play instead.
    std::cout << '\n' << levelFolderHint() << '\n' << std::flush;
    std::string line;
    std::getline(in, line);
    return status;
}

}  // namespace

int runEntry(const std::vector<std::string>& arguments, std::istream& in,
             const GameRunner& runGame) {
    const std::string levelArgument = arguments.empty() ? loadAllLevels : arguments.front();
    levelCatalog = buildCatalog(levelArgument);
    std::cout << "Loaded levels: " << levelCatalog.size() << '\n';
    for (const std::string& name : levelCatalog) {
        std::cout << shownName(name) << '\n';
    }
    // A level asked for by name that cannot be played is a failed start, told after the
    // same messages; an empty folder played in full is not.
    return playCatalogue(in, runGame, arguments.empty() ? 0 : 1);
}

int playCatalogue(std::istream& in, const GameRunner& runGame, int nothingToPlayStatus) {
    // The catalogue holds levels that were playable when it was built; a file may have
    // broken since, and a level without its start or target planet is never played.
    for (std::uint32_t index = 0; index < levelCatalog.size(); ++index) {
        Level level = loadLevel(levelCatalog[index]);
        if (!level.playable()) {
            std::cout << "Error: level " << quotedName(levelCatalog[index])
                      << " can no longer be played\n";
            continue;
        }
        levelIndex = index;
        std::cout << "Loading level: " << shownName(level.name) << '\n';
        level.registerBodies();
        return runGame(level);
    }
    return waitForEnter(in, nothingToPlayStatus);
}

}  // namespace velmora
