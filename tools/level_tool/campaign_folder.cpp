#include "campaign_folder.hpp"

#include <filesystem>
#include <system_error>

namespace velmora {

std::string campaignLevelFile(const std::string& name) {
    const std::string here = "levels/" + name + ".lvl";
    std::error_code error;
    if (std::filesystem::exists(here, error)) {
        return here;
    }
    // The installed layouts put the campaign at these places relative to the program's own
    // folder: `cmake --install` (bin and share/velmora) and the Debian package (games and
    // share/games/velmora).
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return here;
    }
    for (const char* folder : {VELMORA_INSTALLED_LEVELS, VELMORA_PACKAGED_LEVELS}) {
        const std::filesystem::path file = program.parent_path() / folder / (name + ".lvl");
        if (std::filesystem::exists(file, error)) {
            return file.lexically_normal().string();
        }
    }
    return here;
}

}  // namespace velmora
