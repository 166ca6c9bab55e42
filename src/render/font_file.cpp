/*
 * Lists the places to look for the font, fontPath first, and words the line shown when none of
 * them has it.
 */
#include "render/font_file.hpp"

#include <algorithm>

#ifndef VELMORA_SYSTEM_FONT_FILE
#define VELMORA_SYSTEM_FONT_FILE "/usr/share/fonts/truetype/play/Play-Bold.ttf"
#endif

namespace velmora {
namespace {

constexpr const char* debianFontFile = "/usr/share/fonts/truetype/play/Play-Bold.ttf";

}  // namespace

std::vector<std::string> fontCandidates() {
    std::vector<std::string> paths{fontPath};
    for (const char* path : {VELMORA_SYSTEM_FONT_FILE, debianFontFile}) {
        // The build's path defaults to the same file as debianFontFile, so repeats are dropped and
        // a path is listed once.
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) {
            paths.emplace_back(path);
        }
    }
    return paths;
}

std::string missingFontLine(const std::vector<std::string>& tried) {
    std::string line = "No text can be drawn: no font at ";
    for (std::size_t i = 0; i < tried.size(); ++i) {
        if (i > 0) {
            // Two paths read "a or b", three read "a, b or c".
            line += i + 1 == tried.size() ? " or " : ", ";
        }
        line += tried[i];
    }
    return line + " (the Debian package " + fontPackage + " provides it)";
}

}  // namespace velmora
