// Where a kept file that is a symbolic link may lead: the game deletes, renames and
// replaces its kept files, and a link planted in its folder must not turn that on a file
// of the player's elsewhere (a reset deleting it, a damaged-file rename moving it).
#pragma once

#include <filesystem>
#include <optional>

#include "storage/storage_failure.hpp"

namespace velmora {

// Nothing when `file` is no link, or a link (or a chain of them) to a regular file inside
// the folder the link lies in, or below it, or to nothing yet there. Otherwise why the link
// is left alone, with the link as the place.
std::optional<StorageFailure> keptLinkProblem(const std::filesystem::path& file);

}  // namespace velmora
