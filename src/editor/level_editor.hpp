// editor/: the level editor without a window, its controls and saving. Uses analysis, settings.
//
// LevelEditor: a level being edited as plain values, the selected body, every edit with
// undo and redo, and the reader's own check of every state: the editor never holds a
// level the reader would refuse or remark on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editor/edit_history.hpp"
#include "editor/edited_body.hpp"
#include "levels/level_file.hpp"
#include "levels/level_writer.hpp"
#include "world/level.hpp"

namespace velmora {

// Seconds of drift the drift handle stands for: it sits where the planet will be after
// this many ticks.
inline constexpr float driftHandleTicks = 120.0f;

// What became of an edit: taken, or refused with the line that says why (the reader's
// own message when the reader would refuse the result).
struct EditOutcome {
    bool accepted = true;
    std::string message;

    static EditOutcome refused(std::string why) { return {false, std::move(why)}; }
};

class LevelEditor {
  public:
    // `start` must read as a valid level; `path` names the file in the reader's messages.
    LevelEditor(const LevelFile& start, std::string path);

    // A new level: a start planet on the left, a target planet on the right.
    static LevelFile newLevel();

    // The reader's verdict on a state: nothing when it reads as a valid level without a
    // message, else the first line the reader prints.
    static std::optional<std::string> problemWith(const LevelFile& file, const std::string& path);

    const LevelFile& file() const { return history.current(); }
    // The level as the reader builds it from the file: moons placed, black holes sized.
    const Level& level() const { return built; }
    const std::string& path() const { return filePath; }
    // Save As: messages and the level's name follow the new path.
    void setPath(std::string path);
    // Grows by one with every change of the level (edit, undo, redo), never otherwise.
    std::uint64_t revision() const { return changes; }

    std::optional<EditedBody> selected() const { return selection; }
    void select(std::optional<EditedBody> body);
    // The body under a point of the virtual screen, the nearest edge first.
    std::optional<EditedBody> bodyAt(Vec2 point) const;
    // Where a body is, as the reader places it.
    Vec2 positionOf(EditedBody body) const;

    // Adds a body of the kind at the point and selects it; a moon goes round the planet
    // nearest to the point.
    EditOutcome add(EditKind kind, Vec2 at, bool snap);
    // Never the start or the target planet; a planet goes with its moons.
    EditOutcome removeSelected();
    // Moves the selected body to the point; a moon goes round its planet to the point
    // (distance and starting angle).
    EditOutcome moveSelected(Vec2 to, bool snap);
    // One notch of the wheel: the radius by one unit (a black hole's follows its mass).
    // Notches on one body one after another are one step of the history.
    EditOutcome changeRadius(int notches);
    // One notch of the wheel with Shift: the mass by a tenth of itself.
    EditOutcome changeMass(int notches);
    // A planet's drift, from the handle at the point where it will be after
    // driftHandleTicks.
    EditOutcome setDrift(Vec2 handle, bool snap);
    // A moon: round the next planet of the level; the other way round.
    EditOutcome nextMoonPlanet();
    EditOutcome flipMoonDirection();
    EditOutcome nextColor(bool backwards);
    // The start planet becomes the target and the target the start.
    EditOutcome swapStartAndTarget();

    // A drag is one step of the history, however many moves it makes.
    void beginGesture() { history.beginGesture(); }
    void endGesture() { history.endGesture(); }
    bool undo();
    bool redo();
    bool canUndo() const { return history.canUndo(); }
    bool canRedo() const { return history.canRedo(); }

    // The file's text as it would be saved.
    std::string text(const std::optional<PublishedShot>& shot = {}) const {
        return writeLevelText(file(), shot);
    }

  private:
    // A step of a run (wheel notches on one body) joins the run's step before it.
    EditOutcome commit(LevelFile next, std::optional<EditedBody> selectAfter,
                       std::optional<EditRun> run = std::nullopt);
    EditOutcome commitAdded(LevelFile next, EditKind kind, std::size_t count);
    void rebuild();
    void keepSelectionInRange();

    EditHistory history;
    std::string filePath;
    Level built;
    std::optional<EditedBody> selection;
    std::uint64_t changes = 0;
};

}  // namespace velmora
