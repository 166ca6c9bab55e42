// Names as they may reach a terminal: level file names come from whoever wrote the folder,
// and a name with control characters could recolour, retitle or rewrite the console.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Why a file name (without its folder) cannot name a level: a control character, bytes
// that are not UTF-8, or nothing before ".lvl". Nothing when it can.
std::optional<std::string_view> levelFileNameProblem(std::string_view fileName);

// True when every character of the text is printable UTF-8: no C0 or C1 control
// character, no DEL, no bidirectional control, no malformed, overlong or surrogate
// sequence.
bool isTerminalSafe(std::string_view text);

// The text itself when it is terminal-safe; otherwise the whole text in the shell's
// $'...' quoting, as `ls` shows such names: control characters as \n, \t, \e-style
// escapes or octal, bytes that are not UTF-8 and bidirectional controls as octal,
// ' and \ escaped.
std::string shownName(std::string_view text);

// The text in single quotes when it is terminal-safe, else as shownName gives it.
std::string quotedName(std::string_view text);

}  // namespace velmora
