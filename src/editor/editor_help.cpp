#include "editor/editor_help.hpp"

#include "settings/key_list.hpp"

namespace velmora {
namespace {

// Characters of a line at the help's text size that stay inside the panel.
constexpr std::size_t helpLineLength = 150;

}  // namespace

std::vector<std::string> editorHelpLines(const KeyBindings& keys) {
    std::vector<std::string> lines{
        "Click select, drag move (Ctrl: snap to 5)  Wheel radius, Shift+wheel mass  "
        "Drag the handle: drift"};
    std::string line;
    for (const KeyRow& row : keyListRows(keys, KeyPlace::Editor)) {
        std::string item = row.keys + " " + std::string(row.action);
        if (!line.empty() && line.size() + 2 + item.size() > helpLineLength) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : "  ") + item;
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace velmora
