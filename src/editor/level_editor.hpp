// editor/: the level editor without a window, its controls and saving. Uses analysis, settings.
//
// LevelEditor: a level being edited as plain values, the selected body, every edit with
// undo and redo, and the reader's own check of every state: the editor never holds a
// level the reader would refuse or remark on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/edit_history.hpp"
#include "editor/edited_body.hpp"
#include "levels/level_file.hpp"
#include "levels/level_overlaps.hpp"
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

// Bodies copied out of a level: planets with their moons, and moons of planets left
// behind, which keep their planet's number.
struct Clipboard {
    LevelFile bodies;
    // For each moon: its planet is among the copied ones (its number counts in `bodies`).
    std::vector<bool> moonWithPlanet;
    // The middle of the copied bodies, which a paste puts at the cursor.
    Vec2 middle{0.0f, 0.0f};

    bool empty() const { return bodies.bodyCount() == 0; }
};

// A value the author types for the selected body, or for the middle of the selected bodies.
enum class BodyField { X, Y, Radius, Mass, DriftX, DriftY, Planet, Distance, Angle, Direction };

struct FieldValue {
    BodyField field;
    float value;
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

    // The one selected body; nothing when none or several are selected.
    std::optional<EditedBody> selected() const;
    // Every selected body, in the order they were chosen.
    const std::vector<EditedBody>& chosen() const { return selection; }
    bool isChosen(EditedBody body) const;
    void select(std::optional<EditedBody> body);
    // Shift+click: in the selection, or out of it.
    void toggle(EditedBody body);
    // The bodies whose centres lie in the box between two corners, added to the selection
    // or instead of it.
    void selectInBox(Vec2 a, Vec2 b, bool add);
    void selectAll();
    // The body under a point of the level, the nearest edge first; a body is at least
    // `leastReach` wide, in the level's units (the window keeps it wide on the screen at
    // any zoom).
    std::optional<EditedBody> bodyAt(Vec2 point, float leastReach = 12.0f) const;
    // The bodies that overlap, or whose orbits run into others, as the level stands.
    const std::vector<Overlap>& overlaps() const { return overlapping; }
    // Where a body is, as the reader places it.
    Vec2 positionOf(EditedBody body) const;

    // Adds a body of the kind at the point and selects it; a moon goes round the planet
    // nearest to the point.
    EditOutcome add(EditKind kind, Vec2 at, bool snap);
    // Never the start or the target planet; a planet goes with its moons. With several
    // selected, the start and target stay and the others go.
    EditOutcome removeSelected();
    // Every selected body moved by `offset` from where the current gesture found it (or
    // from where it is, outside a gesture); a moon goes with its planet, or round it when
    // its planet stays.
    EditOutcome moveChosenBy(Vec2 offset, bool snap);
    // An arrow key: the selected bodies by `offset`; presses one after another on one
    // selection are one step.
    EditOutcome nudge(Vec2 offset);
    // Typed values, all in one step, checked as any edit is.
    EditOutcome setValues(const std::vector<FieldValue>& values);
    // The value a field shows: of the one selected body, or the middle of the selection.
    std::optional<float> valueOf(BodyField field) const;
    Clipboard copyChosen() const;
    // The copied bodies with their middle at the point, selected.
    EditOutcome paste(const Clipboard& clipboard, Vec2 at);
    // A copy of the selection beside it, selected.
    EditOutcome duplicate();
    // Snapping steps: positions with snap go to whole grid steps while a grid is on (else
    // to whole units of 5); 0 is no grid.
    void setGrid(float step) { gridStep = step; }
    float grid() const { return gridStep; }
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
    void beginGesture();
    void endGesture() {
        history.endGesture();
        gestureFile.reset();
    }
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
    float tidy(float value, bool snap) const;
    Vec2 tidy(Vec2 point, bool snap) const;
    // A moon of planet `planet` placed at the point: its distance and starting angle.
    void placeMoon(MoonRecord& moon, const Level& from, Vec2 at, bool snap) const;
    EditOutcome moveFrom(const LevelFile& start, const Level& startLevel, Vec2 offset, bool snap,
                         std::optional<EditRun> run);

    EditHistory history;
    std::string filePath;
    Level built;
    std::vector<EditedBody> selection;
    std::vector<Overlap> overlapping;
    std::uint64_t changes = 0;
    float gridStep = 0.0f;
    // The level as the gesture under way found it.
    std::optional<LevelFile> gestureFile;
    Level gestureLevel;
};

}  // namespace velmora
