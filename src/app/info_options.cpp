/*
 * Answers the command-line requests that need no game running: the usage text, the version and
 * forgetting the progress. The first argument alone picks the answer, which is written to the
 * given stream, and the returned number tells how it went. An empty result means that the
 * arguments ask for none of these. Only the reset reaches outside the stream: it finds the
 * progress folder from the environment and hands the file's path to forgetProgress.
 */
#include "app/info_options.hpp"

#include <ostream>

#include "levels/terminal_text.hpp"
#include "progress/progress_file.hpp"

namespace velmora {
namespace {

// A raw string, printed exactly as it stands: line breaks and column spaces count, and names such
// as $XDG_DATA_HOME are shown, not expanded. The text opens right after the parenthesis, so no
// blank line comes first, and it brings its own last newline. A closing parenthesis directly
// followed by a double quote would end it early. The keys listed are fixed text and do not follow
// the player's settings.
constexpr const char* usage = R"(Usage: velmora [LEVEL]
       velmora --replay FILE
       velmora --edit FILE.lvl [--in-place]
       velmora --endless [--seed N] [--difficulty D]
       velmora --open CODE
       velmora --daily [YYYY-MM-DD]
       velmora --help | --version | --reset-progress

Aim the ship resting on the start planet, set its launch speed, launch it and land it on
the target planet (the one with the red flag). Without LEVEL every level of ./levels is
played in order; with it, only levels/LEVEL.lvl.

Progress (levels won, best scores, fewest attempts) is kept in
$XDG_DATA_HOME/velmora/progress.txt (~/.local/share/velmora/progress.txt by default);
--reset-progress forgets it.

Every finished attempt is kept as a replay: the best win of each level and the last
attempt, in $XDG_DATA_HOME/velmora/replays/. The best win flies beside your ship as a
faint ghost (B hides it). --replay FILE watches a replay (P holds it, the time keys and
views work) and prints its outcome and whether it matches what was recorded.

--edit FILE.lvl opens the level editor on a level file (a file not there yet starts a
new level): bodies added, dragged, typed in, zoomed, copied, checked by the solver as you
go and flown with Tab. A file of the shipped ./levels folder is edited as a copy among
your own levels unless --in-place is given. In the editor H or F1 lists every key.

--endless plays generated levels, each proven winnable, one after another, the difficulty
rising from D (1 to 5, default 1) by one every three levels; the same seed N (0 to
4294967295, default a fresh one) gives the same levels on every machine. The longest run
of wins and the highest difficulty won are kept in $XDG_DATA_HOME/velmora/endless.txt.

--open CODE plays a level or a generated sky from its code, or watches a replay from
its code on the level it carries (velmora-level code FILE prints a file's code).
--daily plays the sky of a date in universal time (today without one): the same level
on every machine of the same generator version, its best flight kept for the day.

Controls:
  Left, Right       aim (hold Shift for fine steps)
  Tab               type the aim and the speed ("45.5 3.2", Enter sets them)
  Up, Down          launch speed while aiming; in flight Up fires the one boost
  Space             launch; in flight, drop a box (three per attempt)
  P                 pause or resume
  ], /              double or halve the game speed (0.25x to 4x)
  R, N              restart the level, next level
  L                 level select (Up, Down and Enter choose)
  T, O, C           trajectory preview (off again on each new level), gravity-field
                    view, centre of mass
  V                 trail of the last flight
  B                 ghost of your best win on the level
  A                 the author's ghost: the shot of the level's fastest goal, to race
  I                 a hint, after three lost attempts on a level
  Q                 what this level asks (its idea, and what it brings that is new)
  Left click        drag from the ship to aim (direction) and set the speed (length);
                    click the ship to launch; on a planet, moon or black hole, show
                    its influence
  J                 the influence of the next body, one after another
  Right click       cancel a drag of the aim (so does Escape while dragging)
  Wheel up, Wheel down  launch speed while aiming (Shift: a tenth)
  G, D, W, F        hide the text, frames per second, wireframe, fullscreen
  M                 sound on or off
  E                 edit this level (a shipped one as a copy among your own)
  H, F1             all keys
  S                 settings
  Escape            quit

Settings (the text's colour and size, the panels, the volume and mute, the aim keys' hold
delay and turn), other keys for any action (key.restart = K), other pad buttons
(pad.preview = RT+A) and gamepad mappings are read from
$XDG_CONFIG_HOME/velmora/settings.conf (~/.config/velmora/ by default); S changes them in
the game, and binds an action to a pressed key or button; see velmora(6).
)";

}  // namespace

// Expects the arguments without the program's name, since the first entry is compared with the
// options. Returns 0 for a request answered and 1 for a reset that failed.
std::optional<int> answerInfoOption(const std::vector<std::string>& arguments, std::ostream& out) {
    // Must come before the comparisons: front() on an empty vector is undefined.
    if (arguments.empty()) {
        return std::nullopt;
    }
    // Only an exact match in first place counts, and whatever follows it is ignored. "--help"
    // after a level's name is not answered here.
    if (arguments.front() == "--help") {
        out << usage;
        return 0;
    }
    if (arguments.front() == "--version") {
        out << "velmora " << VELMORA_VERSION << '\n';
        return 0;
    }
    // Acts at once, without asking the player to confirm. Only the progress file's path is handed
    // on, not the folder that holds it.
    if (arguments.front() == "--reset-progress") {
        const std::filesystem::path folder = progressFolderFromEnvironment();
        // Having no folder counts as success, as there is nothing to forget. Without this test the
        // path below would be the bare file name, and the reset would aim at a file in the current
        // directory.
        if (folder.empty()) {
            out << "No progress is kept: neither XDG_DATA_HOME nor HOME names a folder\n";
            return 0;
        }
        const std::filesystem::path file = folder / progressFileName;
        // A value here means failure and holds the reason, so the branch taken on "true" is the
        // error.
        if (const auto failure = forgetProgress(file)) {
            // The error goes to the same stream as the answers, so only the returned 1 sets it
            // apart for a calling script. Both messages pass the path as a string through
            // shownName; streaming the path object itself would put quotes round it.
            out << "Progress could not be forgotten: " << shownName(file.string()) << " ("
                << *failure << ")\n";
            return 1;
        }
        out << "Progress forgotten: " << shownName(file.string()) << '\n';
        return 0;
    }
    // Unknown options and level names end here too, without any message. An empty result is not
    // the same as 0, so the caller must test whether there is a value before reading the number.
    return std::nullopt;
}

}  // namespace velmora
