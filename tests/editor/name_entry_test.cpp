// The name Save As types: characters kept as UTF-8, Backspace taking back whole characters.
#include "editor/name_entry.hpp"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// The four characters typed take one, two, three and four bytes, so each erase has to find where
// the last character begins.
TEST(NameEntry, TypesUtf8AndErasesWholeCharacters) {
    NameEntry entry("ab");
    for (const char32_t c : {U'-', U'\u00E9', U'\u20AC', U'\U0001F680'}) entry.type(c);
    EXPECT_EQ(entry.text(), "ab-\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x80");
    entry.erase();
    EXPECT_EQ(entry.text(), "ab-\xC3\xA9\xE2\x82\xAC");
    entry.erase();
    entry.erase();
    EXPECT_EQ(entry.text(), "ab-");
    // Three characters are left for five erases, so the last two meet an empty name.
    for (int i = 0; i < 5; ++i) entry.erase();
    EXPECT_EQ(entry.text(), "") << "erasing an empty name leaves it empty";
}

TEST(NameEntry, ControlCharactersAndNonCharactersAreNotTyped) {
    NameEntry entry;
    // The last two are a lone surrogate and the first value past Unicode's highest, 0x10FFFF;
    // neither has a valid UTF-8 form.
    for (const char32_t c :
         {U'\t', U'\n', char32_t{0x7F}, char32_t{0x85}, char32_t{0xD800}, char32_t{0x110000}})
        entry.type(c);
    EXPECT_EQ(entry.text(), "");
}

}  // namespace
