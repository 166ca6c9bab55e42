/*
 * Builds the scene from level text, with a game clock that stands still at 0.
 */
#include "support/test_scene.hpp"

#include <sstream>
#include <stdexcept>

#include "levels/level_reader.hpp"

namespace velmora::test {
namespace {

Level registeredLevel(std::string_view text) {
    std::ostringstream messages;
    Level level = parseLevel(text, "levels/test.lvl", messages);
    // Throwing with the reader's messages stops a drawing test before it runs on a broken level.
    if (!level.playable()) {
        throw std::runtime_error("test level does not read: " + messages.str());
    }
    level.registerBodies();
    return level;
}

}  // namespace

TestScene::TestScene(std::string_view levelText)
    : level(registeredLevel(levelText)), game(level, input, [] { return 0.0; }) {}

}  // namespace velmora::test
