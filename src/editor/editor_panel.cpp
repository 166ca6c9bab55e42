/*
 * Composes the panel afresh from the editor's present state on each call and keeps nothing between
 * calls. The level and body counts come first, then the selection, then one row per value. With an
 * open form the rows and texts are the form's own; without one they are read from the editor. An
 * empty selection ends the panel early with a hint.
 */
#include "editor/editor_panel.hpp"

#include <array>

#include "levels/terminal_text.hpp"

namespace velmora {
namespace {

// Planets 0 and 1 are the start and the target by their place in the list alone, so reordering the
// planets changes which ones carry these words.
std::string titleOf(EditedBody body) {
    std::string title = std::string(kindName(body.kind)) + " " + std::to_string(body.index);
    if (body.kind == EditKind::Planet && body.index == 0)
        title += " (start)";
    if (body.kind == EditKind::Planet && body.index == 1)
        title += " (target)";
    if (body.kind == EditKind::PointMass)
        title += " (unseen in play)";
    return title;
}

std::string kindsOf(const std::vector<EditedBody>& chosen) {
    // Indexed by the value of EditKind, so a fifth kind needs a larger array here and a place in
    // the list below, or it would be counted out of bounds or left out of the text.
    std::array<std::size_t, 4> counts{};
    for (const EditedBody& body : chosen) ++counts[static_cast<std::size_t>(body.kind)];
    std::string words;
    for (const EditKind kind :
         {EditKind::Planet, EditKind::Moon, EditKind::BlackHole, EditKind::PointMass}) {
        const std::size_t n = counts[static_cast<std::size_t>(kind)];
        if (n == 0)
            continue;
        // The comma goes before every kind but the first one present: two planets and a moon give
        // "2 planets, 1 moon". Two point masses need "es".
        words +=
            (words.empty() ? "" : ", ") + std::to_string(n) + " " + std::string(kindName(kind));
        if (n > 1)
            words += kind == EditKind::PointMass ? "es" : "s";
    }
    return words;
}

}  // namespace

std::vector<std::string> editorPanelLines(const LevelEditor& editor, bool unsaved,
                                          const ValueForm* form) {
    std::vector<std::string> lines;
    lines.push_back("Editing " + editor.level().name + (unsaved ? " (not saved)" : ""));
    const LevelFile& file = editor.file();
    std::string bodies = std::to_string(file.bodyCount()) + " of 200 bodies, " +
                         std::to_string(editor.level().planets.size()) + " planets";
    if (editor.grid() > 0.0f)
        bodies += ", grid " + fieldText(editor.grid()) + " units";
    lines.push_back(bodies);
    const std::vector<EditedBody>& chosen = editor.chosen();
    if (chosen.empty()) {
        lines.push_back("Click a body, or drag a box round several");
        return lines;
    }
    if (chosen.size() == 1) {
        lines.push_back(titleOf(chosen.front()));
    } else {
        lines.push_back(std::to_string(chosen.size()) + " bodies: " + kindsOf(chosen));
    }
    // The loop index is also the form's field number, passed to textOf and compared with
    // current(), so these rows must stay in the form's order, unfiltered.
    const std::vector<FieldRow> rows = form ? form->rows() : fieldRowsOf(editor);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FieldRow& row = rows[i];
        std::string value;
        if (form) {
            // The underscore stands for the typing cursor and is not part of the typed text.
            value = form->textOf(i) + (i == form->current() ? "_" : "");
        } else if (const auto v = editor.valueOf(row.field)) {
            value = fieldText(*v);
        }
        const bool marked = form && i == form->current();
        lines.push_back(std::string(marked ? "> " : "  ") + std::string(row.label) + ": " + value +
                        (row.unit.empty() ? "" : "  " + std::string(row.unit)));
    }
    lines.push_back(form ? "Typing: Tab next value, Enter applies, Esc leaves"
                         : "Enter: type the values");
    return lines;
}

}  // namespace velmora
