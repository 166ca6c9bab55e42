// The level tool's command line: the command, its files and the shot to simulate.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "attempt.hpp"

namespace velmora {

enum class ToolCommand { Help, Check, Simulate, Solve };

struct ToolArguments {
    ToolCommand command = ToolCommand::Help;
    std::vector<std::string> files;
    Shot shot;
};

struct ParsedArguments {
    std::optional<ToolArguments> arguments;
    // Why the command line was refused, in one line, when arguments is empty.
    std::string error;
};

// The arguments after the program name.
ParsedArguments parseToolArguments(std::span<const std::string_view> args);

extern const std::string_view toolUsage;

}  // namespace velmora
