/*
 * Lets the values of the selection be edited as text and hands the changed ones to the editor in
 * one call. refresh() fills texts from the level and keeps a copy in shown; typing alters texts
 * alone, and apply() sends just the rows where the two differ. fresh tells whether the next
 * character starts the field over or adds to it.
 */
#include "editor/value_form.hpp"

#include <charconv>
#include <cmath>

namespace velmora {
namespace {

constexpr std::string_view units = "units";
constexpr std::string_view perTick = "units a tick";

// Numbers as the level reader reads them, and the words for a moon's turn.
std::optional<float> parseField(BodyField field, const std::string& text) {
    if (field == BodyField::Direction) {
        if (text == "ccw" || text == "counter-clockwise")
            return 0.0f;
        if (text == "cw" || text == "clockwise")
            return 1.0f;
    }
    float value = 0.0f;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars takes a minus sign but no plus, so a leading plus is stepped over first.
    if (begin != end && *begin == '+')
        ++begin;
    const auto [rest, error] = std::from_chars(begin, end, value);
    // The whole text must be used up: 12 is read, while 12x and an empty field are refused.
    if (error != std::errc() || rest != end || begin == end)
        return std::nullopt;
    return value;
}

}  // namespace

std::vector<FieldRow> fieldRowsOf(const LevelEditor& editor) {
    using enum BodyField;
    if (editor.chosen().size() > 1)
        return {{X, "middle x", units}, {Y, "middle y", units}};
    const auto body = editor.selected();
    if (!body)
        return {};
    switch (body->kind) {
        case EditKind::Planet:
            return {{X, "x", units},
                    {Y, "y", units},
                    {Radius, "radius", units},
                    {Mass, "mass", ""},
                    {DriftX, "drift x", perTick},
                    {DriftY, "drift y", perTick}};
        case EditKind::Moon:
            return {{Planet, "planet", "number"},
                    {Distance, "distance", units},
                    {Angle, "angle", "degrees, counter-clockwise from the right (90 is up)"},
                    {Direction, "turn", "0 counter-clockwise, 1 clockwise"},
                    {Radius, "radius", units},
                    {Mass, "mass", ""}};
        case EditKind::BlackHole:
            return {{X, "x", units}, {Y, "y", units}, {Mass, "mass", "radius 0.224 x mass"}};
        case EditKind::PointMass:
            return {{X, "x", units}, {Y, "y", units}, {Mass, "mass", ""}};
    }
    return {};
}

std::string fieldText(float value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    if (error != std::errc())
        return "?";
    return std::string(text, end);
}

ValueForm::ValueForm(const LevelEditor& editor) {
    refresh(editor);
}

void ValueForm::refresh(const LevelEditor& editor) {
    fields = fieldRowsOf(editor);
    texts.clear();
    for (const FieldRow& row : fields) {
        const auto value = editor.valueOf(row.field);
        texts.push_back(value ? fieldText(*value) : std::string());
    }
    shown = texts;
    // The current row is kept unless it lies past the new end: from row 5 of a planet to the three
    // rows of a black hole it goes back to 0.
    if (at >= fields.size())
        at = 0;
    fresh = true;
}

void ValueForm::type(char32_t character) {
    if (fields.empty() || character < 0x20 || character > 0x7e)
        return;
    if (fresh)
        texts[at].clear();
    fresh = false;
    if (texts[at].size() < 24)
        texts[at] += static_cast<char>(character);
}

void ValueForm::erase() {
    if (fields.empty())
        return;
    // Taking back a character keeps the rest of the shown value for editing, where typing straight
    // away would replace it.
    fresh = false;
    if (!texts[at].empty())
        texts[at].pop_back();
}

void ValueForm::next(bool backwards) {
    if (fields.empty())
        return;
    // Adding the size before taking 1 keeps the unsigned index from wrapping: going back from row
    // 0 of 6 gives 5 % 6 = 5.
    at = backwards ? (at + fields.size() - 1) % fields.size() : (at + 1) % fields.size();
    fresh = true;
}

EditOutcome ValueForm::apply(LevelEditor& editor) {
    std::vector<FieldValue> values;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (texts[i] == shown[i])
            continue;
        const auto value = parseField(fields[i].field, texts[i]);
        // from_chars also reads inf and nan, which are refused here. The form moves to the bad
        // field with its text kept, and no value reaches the editor.
        if (!value || !std::isfinite(*value)) {
            at = i;
            fresh = false;
            return EditOutcome::refused("Error: " + std::string(fields[i].label) + " \"" +
                                        texts[i] + "\" is not a number");
        }
        values.push_back({fields[i].field, *value});
    }
    if (values.empty())
        return {};
    const EditOutcome outcome = editor.setValues(values);
    // When the editor refuses the values, the typed texts stay in the form to be corrected.
    if (outcome.accepted) {
        const std::size_t keep = at;
        refresh(editor);
        at = keep < fields.size() ? keep : 0;
    }
    return outcome;
}

}  // namespace velmora
