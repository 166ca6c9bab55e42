// The page's float to_chars and from_chars (web/compat/page_compat.hpp) against the desktop
// library's: 300 000 floats, level-like values and arbitrary bit patterns, written shortest
// and read back. Prints every text and "round trips failed: N"; the desktop's build and the
// page's must print the same.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

int main() {
    std::uint64_t state = 12345;
    char text[64];
    int failed = 0;
    for (int i = 0; i < 300000; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const auto bits = static_cast<std::uint32_t>(state >> 32);
        float value;
        if (i % 3 == 0) {
            value = static_cast<float>((state >> 40) % 200000) / 100.0f;
        } else {
            std::memcpy(&value, &bits, sizeof value);
        }
        if (value != value) {
            continue;
        }
        const auto written = std::to_chars(text, text + sizeof text, value);
        float back = 0.0f;
        std::from_chars(text, written.ptr, back);
        failed += back != value ? 1 : 0;
        std::printf("%.*s\n", static_cast<int>(written.ptr - text), text);
    }
    std::printf("round trips failed: %d\n", failed);
}
