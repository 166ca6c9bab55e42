// A generated level's code: its seed and difficulty under the generator's version, short
// enough to read out ("velmora-sky-1.4021-3-27da"); the last four digits catch a slip.
#pragma once

#include <optional>
#include <string>

#include "generator/endless_run.hpp"
#include "levels/share_code.hpp"

namespace velmora {

std::string skyCode(EndlessLevel level);

struct ReadSkyCode {
    std::optional<EndlessLevel> level;
    std::string fault;
};

ReadSkyCode readSkyCode(const CodeHead& head);

}  // namespace velmora
