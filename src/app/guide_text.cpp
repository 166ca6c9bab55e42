/*
 * Puts into words what the player is told about the keys, attempts, supplies, saved progress and
 * the campaign. The functions return text and draw nothing. The one text that has to fit a width
 * takes the measuring as a function, so it depends on no font here.
 */
#include "app/guide_text.hpp"

#include "world/box.hpp"

namespace velmora {
namespace {

std::string attemptsWord(std::uint32_t count) {
    return std::to_string(count) + (count == 1 ? " attempt" : " attempts");
}

}  // namespace

const std::vector<KeyRow>& keyRows() {
    // Built on the first call and kept, so the returned reference stays valid while the program
    // runs.
    static const std::vector<KeyRow> rows{
        {"Left / Right", "aim (hold Shift for fine steps)"},
        {"Up / Down", "launch speed; in flight Up fires the boost"},
        {"Space", "launch; in flight, drop a box"},
        {"P", "pause / resume"},
        {"] and /", "double / halve the game speed"},
        {"R", "restart the level"},
        {"N", "next level"},
        {"L", "level select"},
        {"T", "trajectory preview"},
        {"O", "gravity-field view"},
        {"C", "centre-of-mass marker"},
        {"V", "trail of the last flight"},
        {"B", "ghost of your best win on the level"},
        {"Left click", "influence of a planet, moon or black hole"},
        {"G", "hide / show the text"},
        {"D", "frames per second"},
        {"W", "wireframe"},
        {"F", "fullscreen"},
        {"M", "sound on / off"},
        {"H or F1", "this list"},
        {"Escape", "quit"},
    };
    return rows;
}

// Tries the whole folder first, then shorter and shorter ends of it, measuring the full note each
// time. For "/data/games/velmora" the tries end in ".../games/velmora" and then ".../velmora".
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
    // The search starts at 1 because a cut at a leading separator would remove nothing and only
    // add the dots.
    for (std::size_t cut = folder.find('/', 1); cut != std::string::npos;
         cut = folder.find('/', cut + 1)) {
        if (width(cutAt(cut)) <= maxWidth) {
            return cutAt(cut);
        }
    }
    // No separator left a short enough note, so the cut moves on one character at a time. It stops
    // at the last character at the latest, so with a very small maxWidth the note can still be
    // wider than asked.
    std::size_t cut = 1;
    while (cut + 1 < folder.size() && width(cutAt(cut)) > maxWidth) {
        ++cut;
    }
    return cutAt(cut);
}

std::string attemptText(std::uint32_t attempt) {
    return "Attempt " + std::to_string(attempt);
}

std::string supplyText(bool boostUsed, std::size_t boxesFired) {
    // The count is unsigned: without the comparison, more boxes fired than maxBoxes would wrap
    // round to a huge number instead of showing 0.
    const std::size_t boxesLeft = boxesFired >= maxBoxes ? 0 : maxBoxes - boxesFired;
    return std::string("Boost ") + (boostUsed ? "0" : "1") + "   Boxes " +
           std::to_string(boxesLeft);
}

// One row for each catalogue entry, in catalogue order; a record whose level is not in the
// catalogue gets no row. A record can exist without a win, which is why "tried" and "not tried"
// are told apart by whether one is found.
std::vector<LevelRow> levelRows(const std::vector<std::string>& catalogue,
                                const Progress& progress) {
    std::vector<LevelRow> rows;
    rows.reserve(catalogue.size());
    for (const std::string& name : catalogue) {
        const auto found = progress.find(name);
        std::string record = "not tried";
        if (found != progress.end()) {
            const LevelRecord& r = found->second;
            record = r.won ? "won   best " + std::to_string(r.bestScore) + "   in " +
                                 attemptsWord(r.fewestAttempts)
                           : "tried, not won yet";
        }
        rows.push_back({name, record});
    }
    return rows;
}

// The plural follows the number of levels, not the number won: "1 of 12 levels won", but "1 of 1
// level won".
std::string campaignText(const CampaignTotal& total) {
    return std::to_string(total.won) + " of " + std::to_string(total.levels) +
           (total.levels == 1 ? " level" : " levels") + " won, total score " +
           std::to_string(total.score);
}

std::string closingText(const CampaignTotal& total) {
    return "End of the campaign: " + campaignText(total) + ". N starts it again.";
}

}  // namespace velmora
