// Each effect played through the real OpenAL Soft, with its wave-file writer as the device:
// what the writer recorded must be the effect, heard for the effect's length.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

#include "audio/audio_device.hpp"

using namespace velmora;

namespace {

struct Recording {
    int channels = 0;
    int sampleRate = 0;
    // Interleaved signed 16-bit samples.
    std::vector<std::int16_t> samples;
};

std::uint32_t readU32(const std::vector<char>& bytes, std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

std::uint16_t readU16(const std::vector<char>& bytes, std::size_t at) {
    std::uint16_t value = 0;
    std::memcpy(&value, bytes.data() + at, 2);
    return value;
}

// A RIFF WAVE file of 16-bit samples, walked chunk by chunk.
std::optional<Recording> readWave(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    Recording recording;
    int bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = readU32(bytes, at + 4);
        const std::size_t body = at + 8;
        const std::size_t available = std::min<std::size_t>(size, bytes.size() - body);
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && available >= 16) {
            recording.channels = readU16(bytes, body + 2);
            recording.sampleRate = static_cast<int>(readU32(bytes, body + 4));
            bits = readU16(bytes, body + 14);
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            if (bits != 16) {
                return std::nullopt;
            }
            recording.samples.resize(available / 2);
            std::memcpy(recording.samples.data(), bytes.data() + body,
                        recording.samples.size() * 2);
            return recording;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

// Where a frame of the recording is heard above `threshold` on any channel.
struct Heard {
    std::size_t firstFrame = 0;
    std::size_t lastFrame = 0;
    int peak = 0;
    bool any = false;
};

Heard hear(const Recording& recording, int threshold) {
    Heard heard;
    const std::size_t channels = static_cast<std::size_t>(recording.channels);
    for (std::size_t i = 0; i < recording.samples.size(); ++i) {
        const int level = std::abs(static_cast<int>(recording.samples[i]));
        heard.peak = std::max(heard.peak, level);
        if (level > threshold) {
            if (!heard.any) {
                heard.firstFrame = i / channels;
                heard.any = true;
            }
            heard.lastFrame = i / channels;
        }
    }
    return heard;
}

// The same measure on the synthesised samples, converted as the device gets them.
Heard hear(const SoundBuffer& buffer, int threshold) {
    return hear(Recording{1, buffer.sampleRate, toPcm16(buffer.samples)}, threshold);
}

// OpenAL Soft reads its configuration once, when first used: every test of this process
// records into the same file, each one opening the device afresh.
class WaveDevice : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "velmora-audio-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        wave = folder / "out.wav";
        const std::filesystem::path config = folder / "alsoft.conf";
        std::ofstream(config) << "[general]\n"
                                 "drivers = wave\n"
                                 "channels = stereo\n"
                                 "sample-type = int16\n"
                                 "frequency = 44100\n"
                                 // Without dither, silence is exactly 0.
                                 "dither = false\n"
                                 "[wave]\n"
                                 "file = "
                              << wave.string() << "\n";
        setenv("ALSOFT_CONF", config.c_str(), 1);
        sounds = synthesizeAll();
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Plays the effects one after the other, `gap` apart, and returns the recording.
    static Recording record(const std::vector<Effect>& effects, bool muted = false,
                            std::chrono::milliseconds gap = std::chrono::milliseconds(0)) {
        std::optional<Recording> recording;
        {
            std::optional<AudioDevice> device = AudioDevice::open(sounds);
            EXPECT_TRUE(device.has_value());
            if (!device) {
                return {};
            }
            device->setMuted(muted);
            // The writer mixes in real time: let it start before the first effect.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            for (const Effect effect : effects) {
                device->play(effect);
                std::this_thread::sleep_for(gap);
            }
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            for (const Effect effect : effects) {
                while (device->playing(effect) && std::chrono::steady_clock::now() < deadline) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // Closing the device completes the file.
        recording = readWave(wave);
        EXPECT_TRUE(recording.has_value());
        return recording.value_or(Recording{});
    }

    static inline std::filesystem::path folder;
    static inline std::filesystem::path wave;
    static inline EffectSounds sounds;
};

constexpr int threshold = 300;  // about 1 % of full scale

}  // namespace

// Each effect alone: heard, not clipped, and for as long as its own samples are.
TEST_F(WaveDevice, EachEffectIsHeardForItsLength) {
    for (const Effect effect : allEffects) {
        SCOPED_TRACE(effectName(effect));
        const Recording recording = record({effect});
        ASSERT_EQ(recording.channels, 2);
        ASSERT_EQ(recording.sampleRate, effectSampleRate);
        const Heard heard = hear(recording, threshold);
        ASSERT_TRUE(heard.any);
        EXPECT_GT(heard.peak, 4000);
        EXPECT_LT(heard.peak, 32767);

        const SoundBuffer& buffer = sounds[static_cast<std::size_t>(effect)];
        const Heard expected = hear(buffer, threshold);
        const double heardSeconds =
            static_cast<double>(heard.lastFrame - heard.firstFrame) / recording.sampleRate;
        const double expectedSeconds =
            static_cast<double>(expected.lastFrame - expected.firstFrame) / buffer.sampleRate;
        // Panning shares the mono effect between the two sides, so the quietest edges
        // may cross the threshold a little later or earlier.
        EXPECT_NEAR(heardSeconds, expectedSeconds, 0.01 + 0.05 * expectedSeconds);
        EXPECT_LE(heardSeconds, effectSeconds(effect));
    }
}

TEST_F(WaveDevice, MutedPlaysNothing) {
    const Recording recording = record({Effect::LandingWon}, true);
    EXPECT_FALSE(recording.samples.empty());
    EXPECT_FALSE(hear(recording, 0).any);
}

// Two effects a little apart overlap without one cutting the other off.
TEST_F(WaveDevice, EffectsOverlap) {
    const Recording recording =
        record({Effect::Launch, Effect::LandingLost}, false, std::chrono::milliseconds(300));
    const Heard heard = hear(recording, threshold);
    const double seconds =
        static_cast<double>(heard.lastFrame - heard.firstFrame) / recording.sampleRate;
    EXPECT_GT(seconds, 0.3 + 0.7 * effectSeconds(Effect::LandingLost));
    EXPECT_LT(heard.peak, 32767);
}
