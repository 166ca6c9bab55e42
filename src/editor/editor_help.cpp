/*
 * Builds the help texts from the key bindings passed in, so a rebound key shows its new name the
 * next time they are built.
 */
#include "editor/editor_help.hpp"

#include "settings/key_list.hpp"

namespace velmora {

std::vector<std::string> editorHelpLines(const KeyBindings& keys) {
    const auto item = [&keys](KeyAction action, const char* words) {
        return keys.namesOf(action) + " " + words;
    };
    // The pieces are joined with +, not commas, so the vector holds a single line.
    return {item(KeyAction::EditorHelp, "every key") + "   " +
            item(KeyAction::EditValues, "type values") + "   " +
            item(KeyAction::FlyWidest, "fly the widest shot") + "   " +
            item(KeyAction::FitView, "fit all") + "   " +
            item(KeyAction::FoldPanels, "fold the panels")};
}

std::vector<std::string> editorKeyList(const KeyBindings& keys) {
    // The mouse's lines, and the Esc named here, are fixed text: a change to what press, drag or
    // wheel does has to be carried over by hand. The rows below come from the table of actions and
    // follow it by themselves.
    std::vector<std::string> lines{
        "The editor's keys (" + keys.namesOf(KeyAction::EditorHelp) + " or Esc closes this list)",
        "Click: select a body; Shift+click: add it or take it out; drag: move (Ctrl: snap)",
        "Drag on empty space: select the bodies in the box; drag the handle: a planet's drift",
        "Wheel over a body: its radius, Shift+wheel its mass; elsewhere: zoom",
        "Middle button held, or " + keys.namesOf(KeyAction::PanView) +
            " held with the left button: move the view"};
    for (const KeyRow& row : keyListRows(keys, KeyPlace::Editor))
        lines.push_back(row.keys + "   " + std::string(row.action));
    return lines;
}

}  // namespace velmora
