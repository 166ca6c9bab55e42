/*
 * Reads the settings file into settings and messages, and writes changed values back into its text
 * without disturbing the other lines. Loading and saving share one size limit and the same three
 * file states, but part ways on an unreadable file: loading may use the text it got, saving leaves
 * the file alone. Rewriting finds a value with cutSettingsLine, the same cut the reader uses, so
 * both agree on what a setting line is.
 */
#include "settings/settings_file.hpp"

#include "levels/terminal_text.hpp"
#include "settings/settings_reader.hpp"
#include "storage/kept_file.hpp"

namespace velmora {

LoadedSettings loadSettings(const std::filesystem::path& file) {
    LoadedSettings loaded;
    const WholeFile read = readKeptFile(file, largestSettingsFile);
    switch (read.state) {
        case WholeFile::State::missing:
            break;
        case WholeFile::State::unreadable:
            // Two cases share this state, told apart by how much text came back: with less than
            // the limit nothing is used and the defaults stand.
            if (read.text.size() < largestSettingsFile) {
                loaded.messages.push_back("Settings not read from " + shownName(file.string()) +
                                          ": " + read.reason);
                break;
            }
            // Too large: the lines that are there whole still count.
            loaded.messages.push_back("Settings file " + shownName(file.string()) + " is " +
                                      read.reason + ": only the lines within that are read");
            // The text may stop in the middle of a line, and half a value could still look valid,
            // so what follows the last newline is dropped. Without a newline, npos + 1 wraps to 0
            // and no line is read.
            loaded.settings = readSettings(
                std::string_view(read.text).substr(0, read.text.rfind('\n') + 1), loaded.messages);
            break;
        case WholeFile::State::whole:
            loaded.settings = readSettings(read.text, loaded.messages);
            break;
    }
    return loaded;
}

// Each line is empty or starts with #, so the examples never count as settings and rewriteSettings
// adds the real lines below them.
std::string_view settingsFileHeader() {
    return "# Velmora settings: one \"name = value\" a line; \"#\" starts a comment.\n"
           "# A line the game cannot use is reported when it starts, and ignored.\n"
           "#\n"
           "# ui.scale = 1.0          text and panels, 1.0 to 2.0\n"
           "# field.palette = standard   the field view's colours: standard or cividis\n"
           "# motion.reduced = no     yes: nothing moves that does not need to\n"
           "# ui.text-colour = green  or white, or yellow\n"
           "# ui.panel-opacity = 30   how dark the HUD's panels are, 0 to 100\n"
           "# ui.shapes = no          yes: shapes beside colours with either palette\n"
           "# sound.volume = 100      0 to 100; sound.muted = yes silences the game\n"
           "# aim.hold-delay = 0.2    seconds before a held aim key keeps turning\n"
           "# aim.turn-rate = 1.0     degrees a held aim key turns each tick\n"
           "# key.ACTION = KEY        e.g. key.restart = K; the keys list (H) names the\n"
           "#                         actions and the keys in force\n"
           "\n";
}

std::string rewriteSettings(std::string_view text,
                            const std::vector<std::pair<std::string, std::string>>& values) {
    std::string result(text.empty() ? settingsFileHeader() : text);
    for (const auto& [name, value] : values) {
        std::size_t start = 0;
        bool replaced = false;
        while (start < result.size() && !replaced) {
            // A last line without a newline ends at the text's size; start then moves past it and
            // the loop stops.
            const std::size_t end = std::min(result.find('\n', start), result.size());
            const SettingsLine cut =
                cutSettingsLine(std::string_view(result).substr(start, end - start));
            // The first line with the name counts once it holds an allowed value.
            if (cut.wellFormed && cut.name == name) {
                // Only the value's characters change, so spacing and a trailing comment stay: in
                // "ui.scale = 1.0 # big" that is 3 characters from offset 11. The views in cut may
                // dangle after this and must not be used again.
                result.replace(start + cut.valueStart, cut.valueLength, value);
                replaced = true;
            }
            start = end + 1;
        }
        if (!replaced) {
            // Without this newline the added setting would run on from the last line and spoil
            // both.
            if (!result.empty() && result.back() != '\n') {
                result += '\n';
            }
            result += name + " = " + value + "\n";
        }
    }
    return result;
}

std::optional<StorageFailure> saveSettings(
    const std::filesystem::path& file,
    const std::vector<std::pair<std::string, std::string>>& values) {
    const KeptFileOutcome outcome =
        editKeptFile(file, largestSettingsFile, [&values](const WholeFile& current) {
            switch (current.state) {
                case WholeFile::State::missing:
                    return KeptFileEdit{rewriteSettings("", values), false};
                case WholeFile::State::whole:
                    return KeptFileEdit{rewriteSettings(current.text, values), false};
                case WholeFile::State::unreadable:
                    break;
            }
            // No new text is given for an unreadable file; its reason becomes a failure once the
            // edit has returned.
            return KeptFileEdit{};
        });
    if (outcome.failure) {
        return outcome.failure;
    }
    if (outcome.before.state == WholeFile::State::unreadable) {
        return StorageFailure{file, "the file is " + outcome.before.reason +
                                        "; it is left as it is (change the setting there)"};
    }
    return std::nullopt;
}

}  // namespace velmora
