// Replacing a file so that a crash, a kill or a full disk at any moment leaves either the
// old file or the new one, whole: a temporary file in the same folder, flushed to the disk,
// then renamed over the old one.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>

#include "storage/storage_failure.hpp"

namespace velmora {

// The points a replacement passes, in order; a test may stop the process at each one.
enum class ReplaceStep { temporaryCreated, written, flushed, closed, renamed, folderFlushed };
using ReplaceStepHook = void (*)(ReplaceStep);

// The file a path finally names: symbolic links of the last component followed (relative
// links from their own folder), so a link keeps pointing where it pointed and its target
// is what gets replaced. A path that is no link is returned as it is.
std::variant<std::filesystem::path, StorageFailure> resolveLinks(const std::filesystem::path& path);

// Writes `text` to the file `path` finally names, creating its folder (mode 0700) when
// missing, keeping an existing file's permission bits. The temporary's name,
// ".velmora-tmp.PID.N.NAME", is cut to fit the file-name limit. A file-size limit (the
// SIGXFSZ signal is ignored from the first call on, so the write fails with EFBIG), a full
// disk or any other fault is returned, and no temporary is left behind. Temporaries that
// killed processes left in the folder are removed first.
std::optional<StorageFailure> replaceFile(const std::filesystem::path& path, std::string_view text,
                                          ReplaceStepHook hook = nullptr);

// Removes the temporaries that processes no longer running left in `folder` (killed
// between writing and renaming). Returns how many were removed.
int removeStaleTemporaries(const std::filesystem::path& folder);

// The name of a temporary for `fileName` written by process `pid`, as its `sequence`-th
// temporary, at most `nameMax` bytes long (the name is cut on a UTF-8 boundary).
std::string temporaryName(std::string_view fileName, long pid, unsigned sequence,
                          std::size_t nameMax);

}  // namespace velmora
