// Captures what the code under test writes to standard output.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

namespace velmora::testing {

class OutputCapture {
  public:
    OutputCapture() : saved(std::cout.rdbuf(buffer.rdbuf())) {}
    ~OutputCapture() { std::cout.rdbuf(saved); }
    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;

    // Everything written so far; clears the buffer.
    std::string take() {
        std::string text = buffer.str();
        buffer.str({});
        return text;
    }

  private:
    std::ostringstream buffer;
    std::streambuf* saved;
};

}  // namespace velmora::testing
