// NameEntry: the line the editor's Save As types a level name into.
#pragma once

#include <string>

namespace velmora {

class NameEntry {
  public:
    explicit NameEntry(std::string start = {}) : typed(std::move(start)) {}

    // A typed character (a Unicode code point), kept as UTF-8. Control characters are
    // left out: they come from keys that have their own meaning here.
    void type(char32_t character);
    // Takes back the last character, however many bytes it took.
    void erase();

    const std::string& text() const { return typed; }

  private:
    std::string typed;
};

}  // namespace velmora
