#include "editor/editor_panel.hpp"

#include "levels/terminal_text.hpp"

namespace velmora {

std::vector<std::string> editorPanelLines(const LevelEditor& editor, bool unsaved) {
    std::vector<std::string> lines;
    lines.push_back("Editing " + editor.level().name + (unsaved ? " (not saved)" : ""));
    const LevelFile& file = editor.file();
    lines.push_back(std::to_string(file.bodyCount()) + " of 200 bodies, " +
                    std::to_string(editor.level().planets.size()) + " planets");
    const auto selected = editor.selected();
    if (!selected) {
        lines.push_back("Click a body to select it");
        return lines;
    }
    const std::uint32_t i = selected->index;
    std::string title = std::string(kindName(selected->kind)) + " " + std::to_string(i);
    switch (selected->kind) {
        case EditKind::PointMass:
            lines.push_back(title + " (unseen): mass x y - -");
            lines.push_back(recordText(file.pointMasses[i]));
            break;
        case EditKind::Planet:
            if (i == 0)
                title += " (start)";
            if (i == 1)
                title += " (target)";
            lines.push_back(title + ": mass radius red green blue x y drift-x drift-y");
            lines.push_back(recordText(file.planets[i]));
            break;
        case EditKind::Moon:
            lines.push_back(title + ": mass radius red green blue planet distance angle turn");
            lines.push_back(recordText(file.moons[i]));
            break;
        case EditKind::BlackHole:
            lines.push_back(title + ": mass x y - -");
            lines.push_back(recordText(file.blackHoles[i]));
            break;
    }
    return lines;
}

}  // namespace velmora
