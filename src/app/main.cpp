// velmora: aim, launch and land a ship through the gravity of a level's bodies.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/editor/editor_entry.hpp"
#include "app/endless_option.hpp"
#include "app/entry.hpp"
#include "app/info_options.hpp"
#include "app/platform/heap_mapped.hpp"
#include "app/platform/input_callbacks.hpp"
#include "app/replay_option.hpp"
#include "app/share_options.hpp"
#include "app/shell/run_game.hpp"
#include "app/unknown_option.hpp"
#include "editor/level_saving.hpp"

// Offers the arguments to one option handler after another. A handler that returns a status has
// done the whole run and its value is the exit code; an empty result passes the arguments on. The
// plain game starts only when all have declined.
int main(int argc, char** argv) {
    // Each line reaches a pipe or a log file as soon as it is printed, not when the
    // program exits.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    velmora::keepHeapMapped();
    // Skips the program's name; with argc 0 both ends are equal and the list is empty.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (const auto status = velmora::answerInfoOption(arguments, std::cout)) {
        return *status;
    }
    if (const auto status = velmora::answerEditOption(arguments, velmora::inputState, std::cout)) {
        return *status;
    }
    // Handed to the handlers as a callback, so they can start a replay without calling runGame
    // themselves.
    const auto watch = [](velmora::Level& level, const velmora::Replay& replay) {
        return velmora::runGame(level, &replay);
    };
    if (const auto status = velmora::answerReplayOption(arguments, std::cin, std::cout, watch,
                                                        velmora::ownLevelsFolder())) {
        return *status;
    }
    if (const auto status =
            velmora::answerEndlessOption(arguments, std::cout, velmora::runEndlessGame)) {
        return *status;
    }
    const auto play = [](velmora::Level& level, const std::string& idea) {
        return velmora::runNamedIdeaGame(level, idea);
    };
    if (const auto status = velmora::answerOpenOption(arguments, std::cout, play, watch)) {
        return *status;
    }
    if (const auto status = velmora::answerDailyOption(arguments, std::cout, play)) {
        return *status;
    }
    // Has to come after every handler above, or it could refuse an option that one of them
    // answers.
    if (const auto status = velmora::refuseUnknownOption(arguments, std::cout)) {
        return *status;
    }
    // No replay is passed here, unlike in watch, so the player flies.
    return velmora::runEntry(arguments, std::cin,
                             [](velmora::Level& level) { return velmora::runGame(level); });
}
