/*
 * Turns key bindings, saved progress and the state of an attempt into the strings that teach the
 * player and report how they are doing. Nothing here keeps state or draws: results come from the
 * arguments alone, and where a text must fit a width, the caller passes in the measuring function.
 * The rows, medal counts and goal lists look a level up in the progress by its key, and a level
 * without a record counts as untried and without medals.
 */
#include "app/hud/guide_text.hpp"

#include "levels/terminal_text.hpp"
#include "settings/key_names.hpp"
#include "world/box.hpp"

namespace velmora {
namespace {

std::string attemptsWord(std::uint32_t count) {
    return std::to_string(count) + (count == 1 ? " attempt" : " attempts");
}

// A key missing from the progress and a record without a win give different texts. A win with
// hints, best score 700 and fewest attempts 2 reads "won with hints   best 700   in 2 attempts".
std::string recordText(const Progress& progress, const std::string& key) {
    const auto found = progress.find(key);
    if (found == progress.end()) {
        return "not tried";
    }
    const LevelRecord& r = found->second;
    return r.won ? std::string(r.hinted ? "won with hints" : "won") + "   best " +
                       std::to_string(r.bestScore) + "   in " + attemptsWord(r.fewestAttempts)
                 : "tried, not won yet";
}

}  // namespace

std::vector<KeyRow> keyRows(const KeyBindings& keys) {
    return keyListRows(keys, KeyPlace::Game);
}

std::string firstAimHintText(const KeyBindings& keys) {
    using enum KeyAction;
    // The word "arrows" stands in only while both aim actions have exactly their default controls;
    // a change to either one spells out the names of both.
    const bool arrows = keys.controlsOf(AimLeft) == keyActionInfo(AimLeft).defaults &&
                        keys.controlsOf(AimRight) == keyActionInfo(AimRight).defaults;
    const std::string aim =
        arrows ? "arrows" : keys.namesOf(AimLeft) + "/" + keys.namesOf(AimRight);
    return keys.namesOf(Launch) + ": launch   " + aim + ": aim   " + keys.namesOf(SpeedUp) + "/" +
           keys.namesOf(SpeedDown) + ": speed   " + keys.namesOf(Preview) + ": preview   " +
           keys.namesOf(FieldView) + ": field   " + keys.namesOf(Keys) + ": all keys";
}

std::string bannerHintText(const KeyBindings& keys) {
    return keys.namesOf(KeyAction::Restart) + ": try again   " +
           keys.namesOf(KeyAction::NextLevel) + ": next level";
}

std::string replayBannerHintText(const KeyBindings& keys, bool watchOnly) {
    using enum KeyAction;
    if (watchOnly) {
        return "Replay over   " + keys.namesOf(Quit) + ": quit";
    }
    return keys.namesOf(Restart) + ": play it yourself   " + keys.namesOf(NextLevel) +
           ": next level   " + keys.namesOf(LevelSelect) + ": level select";
}

std::string pausedHintText(const KeyBindings& keys) {
    return "The world is paused: " + keys.namesOf(KeyAction::Pause) + " starts it, " +
           keys.namesOf(KeyAction::Launch) + " launches";
}

std::string levelSelectHelpText(const KeyBindings& keys) {
    using enum KeyAction;
    // Enter, not the keypad's Enter beside it: the line is short.
    const std::vector<Control>& choose = keys.controlsOf(Choose);
    // The emptiness test must come first, as front() on an empty vector is undefined. With no
    // control, or a pad control in first place, the full list of names is shown instead.
    const std::string play = choose.empty() || choose.front().device == Device::Pad
                                 ? keys.namesOf(Choose)
                                 : controlName(choose.front());
    return keys.namesOf(SpeedUp) + "/" + keys.namesOf(SpeedDown) + ", " + play + ": play   " +
           keys.namesOf(Watch) + ": watch win   " + keys.namesOf(Editor) + ": edit   " +
           keys.namesOf(LevelSelect) + ": close";
}

std::string settingsHelpText(const KeyBindings& keys) {
    using enum KeyAction;
    return keys.namesOf(SpeedUp) + "/" + keys.namesOf(SpeedDown) + ": choose   " +
           keys.namesOf(AimLeft) + "/" + keys.namesOf(AimRight) + ": change   " +
           keys.namesOf(Settings) + ": close";
}

// Tries the whole folder, then shorter tails of it. Cuts move from left to right, so the first
// note that fits is also the one that keeps the most of the path.
std::string saveNoteText(const std::string& folder, float maxWidth,
                         const std::function<float(std::string_view)>& width) {
    const std::string lead = "Progress cannot be saved";
    if (folder.empty()) {
        return lead;
    }
    std::string note = lead + " in " + folder;
    if (width(note) <= maxWidth) {
        return note;
    }
    // The end of a path says most about it: the folder is cut from its start, at a
    // separator where one leaves enough, else wherever it must.
    const auto cutAt = [&](std::size_t cut) { return lead + " in ..." + folder.substr(cut); };
    // The search starts at 1 because a cut at a leading separator would drop nothing and only add
    // the dots. "/data/saves/game" is tried as ".../saves/game", then as ".../game".
    for (std::size_t cut = folder.find('/', 1); cut != std::string::npos;
         cut = folder.find('/', cut + 1)) {
        if (width(cutAt(cut)) <= maxWidth) {
            return cutAt(cut);
        }
    }
    // Reached when no separator leaves a short enough tail, as with one very long last folder
    // name. The loop stops with one character left, so it ends even if nothing fits, and the note
    // may then still be wider than maxWidth.
    std::size_t cut = 1;
    while (cut + 1 < folder.size() && width(cutAt(cut)) > maxWidth) {
        ++cut;
    }
    return cutAt(cut);
}

// The order of the checks decides which text wins: stage 0 ignores both flags, and solving is
// tested before answered, so a search still running is not reported as having no hint.
std::string hintLine(const std::string& key, std::uint32_t stage, bool solving, bool answered,
                     std::uint32_t speedTenths) {
    if (stage == 0) {
        return "Stuck? " + key + ": a hint";
    }
    if (solving) {
        return "Working out a hint...";
    }
    if (!answered) {
        return "No launch without boost or boxes wins here: no hint to give";
    }
    const std::string speed =
        std::to_string(speedTenths / 10) + "." + std::to_string(speedTenths % 10);
    switch (stage) {
        case 1:
            return "Hint 1 of 3: a winning aim lies in the shaded half   " + key + ": closer";
        // Adding 5 before the integer division rounds halves up: 34 tenths show as 3, 35 as 4.
        case 2:
            // Rounded to the nearest whole speed: the last hint gives the tenths.
            return "Hint 2 of 3: aim in the shaded 30 degrees at a launch speed near " +
                   std::to_string((speedTenths + 5) / 10) + "   " + key + ": closer";
        // Any stage from 3 up lands here and repeats the last hint, which offers no closer one.
        default:
            return "Hint 3 of 3: aim in the shaded 5 degrees at launch speed " + speed;
    }
}

std::string attemptText(std::uint32_t attempt) {
    return "Attempt " + std::to_string(attempt);
}

std::string supplyText(bool boostUsed, std::size_t boxesFired) {
    // The comparison guards an unsigned subtraction, which would wrap to a huge count if more
    // boxes were fired than maxBoxes.
    const std::size_t boxesLeft = boxesFired >= maxBoxes ? 0 : maxBoxes - boxesFired;
    return std::string("Boost ") + (boostUsed ? "0" : "1") + "   Boxes " +
           std::to_string(boxesLeft);
}

std::vector<LevelRow> levelRows(const std::vector<std::string>& catalogue,
                                const Progress& progress) {
    std::vector<LevelRow> rows;
    rows.reserve(catalogue.size());
    for (const std::string& name : catalogue) {
        // The lookup uses the raw name; shownName is for the screen only, and a name it alters
        // would no longer find its record.
        rows.push_back({shownName(name), recordText(progress, name)});
    }
    return rows;
}

std::vector<LevelRow> ownLevelRows(const std::vector<OwnLevel>& levels, const Progress& progress) {
    std::vector<LevelRow> rows;
    rows.reserve(levels.size());
    for (const OwnLevel& level : levels) {
        rows.push_back({shownName(level.name), recordText(progress, ownLevelKey(level.name))});
    }
    return rows;
}

std::string campaignText(const CampaignTotal& total) {
    std::string text = std::to_string(total.won) + " of " + std::to_string(total.levels) +
                       (total.levels == 1 ? " level" : " levels") + " won, total score " +
                       std::to_string(total.score);
    // Without any medal goals the part is left out rather than shown as "0 of 0 medals".
    if (total.medalGoals > 0) {
        text += ", " + std::to_string(total.medals) + " of " + std::to_string(total.medalGoals) +
                " medals";
    }
    return text;
}

namespace {

// Medal bits count only together with a win; a missing record and an unwon one both give 0, which
// leaves every goal open.
std::uint8_t medalsOf(const Progress& progress, const std::string& key) {
    const auto found = progress.find(key);
    return found == progress.end() || !found->second.won ? 0 : found->second.medals;
}

// The kind's numeric value is its bit position, so value 2 tests the mask 4. Renumbering GoalKind
// would change what medals already recorded mean, and eight bits leave room for values 0 to 7
// only.
bool earned(std::uint8_t bits, GoalKind kind) {
    return ((bits >> static_cast<unsigned>(kind)) & 1u) != 0;
}

}  // namespace

std::string medalColumnText(const Progress& progress, const std::string& key,
                            const LevelGoals* goals) {
    // Unknown goals and an empty list both leave the column blank, while levelGoalsText tells them
    // apart.
    if (goals == nullptr || goals->goals.empty()) {
        return {};
    }
    const std::uint8_t bits = medalsOf(progress, key);
    std::size_t count = 0;
    for (const Goal& goal : goals->goals) {
        // Counts over the level's goals, not over the bits, so a bit for a kind the level lacks
        // adds nothing. Bits 0 and 2 set, with goals of kinds 0, 1 and 3, give "1/3 medals".
        count += earned(bits, goal.kind) ? 1 : 0;
    }
    return std::to_string(count) + "/" + std::to_string(goals->goals.size()) + " medals";
}

std::string levelGoalsText(const Progress& progress, const std::string& key,
                           const LevelGoals* goals) {
    if (goals == nullptr) {
        return "Its goals are set when it is played";
    }
    if (goals->goals.empty()) {
        return "No goals: no plain launch wins this level";
    }
    const std::uint8_t bits = medalsOf(progress, key);
    std::string have;
    std::string open;
    // Each goal goes into exactly one list, in the level's order: earned ones by medal name, open
    // ones by what they ask for.
    for (const Goal& goal : goals->goals) {
        if (earned(bits, goal.kind)) {
            have += (have.empty() ? "" : ", ") + std::string(medalName(goal.kind));
        } else {
            open += (open.empty() ? "" : "; ") + goalDescription(goal);
        }
    }
    // The empty goal list has already returned, so nothing open means that at least one medal is
    // named here.
    if (open.empty()) {
        return "Every medal earned: " + have;
    }
    return (have.empty() ? std::string() : "Medals: " + have + "   ") + "Still open: " + open;
}

std::string closingText(const CampaignTotal& total) {
    return "End of the campaign: " + campaignText(total) + ". N starts it again.";
}

}  // namespace velmora
