// ValueForm: the selected body's values typed in, field by field: Tab to the next field,
// Enter applies every changed field as one step, Escape leaves (the window's keys).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "editor/level_editor.hpp"

namespace velmora {

struct FieldRow {
    BodyField field;
    // "x", "radius", "angle", ...
    std::string_view label;
    // "units", "units a tick", "degrees counter-clockwise from the right", ...
    std::string_view unit;
};

// The fields of the selection in the order the panel shows them: a body's own values, or
// the middle of several bodies.
std::vector<FieldRow> fieldRowsOf(const LevelEditor& editor);

// A value as the panel writes it: as short as reads back to the same number.
std::string fieldText(float value);

class ValueForm {
  public:
    // Opens on the first field, holding the values as they are.
    explicit ValueForm(const LevelEditor& editor);

    const std::vector<FieldRow>& rows() const { return fields; }
    std::size_t current() const { return at; }
    const std::string& textOf(std::size_t row) const { return texts[row]; }

    // The first character typed into a field replaces what it held.
    void type(char32_t character);
    void erase();
    void next(bool backwards);
    // Every field that was changed, as one edit; the form then holds the level's values.
    EditOutcome apply(LevelEditor& editor);
    // The values of the level as it is now (after an undo, say); typing is lost.
    void refresh(const LevelEditor& editor);

  private:
    std::vector<FieldRow> fields;
    std::vector<std::string> texts;
    std::vector<std::string> shown;
    std::size_t at = 0;
    bool fresh = true;
};

}  // namespace velmora
