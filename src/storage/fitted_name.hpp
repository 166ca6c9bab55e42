// File names the game makes from a name it did not choose (a level's, a kept file's): a
// lock, a replay or a file kept aside must stay within the longest name a folder takes,
// or it could never be made, and what it keeps would be lost.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// The longest file name (in bytes) of the file systems the game's folders live on.
inline constexpr std::size_t longestFileName = 255;

// `stem` + `suffix` when it is at most `limit` bytes long; otherwise the stem cut on a
// character boundary, "~", sixteen hexadecimal digits of a hash of the whole stem, and the
// suffix, exactly fitting: two stems that differ anywhere keep different names.
std::string fittedName(std::string_view stem, std::string_view suffix,
                       std::size_t limit = longestFileName);

}  // namespace velmora
