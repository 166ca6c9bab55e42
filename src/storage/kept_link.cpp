/*
 * Resolves a kept file's links and compares the real folder with the real target, part by part,
 * before allowing the link.
 */
#include "storage/kept_link.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <variant>

#include "storage/atomic_replace.hpp"

namespace velmora {

namespace fs = std::filesystem;

std::optional<StorageFailure> keptLinkProblem(const fs::path& file) {
    auto resolved = resolveLinks(file);
    if (auto* fault = std::get_if<StorageFailure>(&resolved)) {
        return *fault;
    }
    const fs::path target = std::get<fs::path>(resolved);
    if (target == file) {
        return std::nullopt;
    }
    std::error_code error;
    // Both sides are made canonical, so ".." and linked folders cannot disguise the place. The
    // weak form also accepts a target that does not exist yet.
    const fs::path folder =
        fs::weakly_canonical(file.has_parent_path() ? file.parent_path() : fs::path("."), error);
    const fs::path place = error ? fs::path() : fs::weakly_canonical(target, error);
    const auto [inFolder, inPlace] =
        std::mismatch(folder.begin(), folder.end(), place.begin(), place.end());
    // The whole folder must match and something must follow it. Comparing parts keeps "/a/saved/x"
    // out of "/a/save", which a text prefix would let in.
    if (error || place.empty() || inFolder != folder.end() || inPlace == place.end()) {
        return StorageFailure{file, "a symbolic link to a place outside its folder, left as it is"};
    }
    struct stat status {};
    if (::stat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        return StorageFailure{file,
                              "a symbolic link to something that is not a file, left as it is"};
    }
    return std::nullopt;
}

}  // namespace velmora
