# Quick start: `make play` to play, `make test` to run every test.
# Both install what is missing first (Debian packages, through sudo when not root):
# `make play` only what the game needs, `make test` everything.

LEVEL ?=
JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo

BUILD := build
ASAN_BUILD := build-asan
FUZZ_BUILD := build-fuzz

.PHONY: all setup setup-game build build-game build-asan build-fuzz test play bench fuzz format clean

all: build

setup:
	@bash scripts/setup.sh all

setup-game:
	@bash scripts/setup.sh game

# Everything: the game, the level tool, every test and benchmark.
build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DVELMORA_TESTS=ON -DVELMORA_BENCH=ON
	cmake --build $(BUILD) -j$(JOBS)

# Only the game and the level tool. A build folder made here is configured without tests
# and benchmarks; one that `make build` configured is used as it is, never switched back,
# so neither command makes the other rebuild.
build-game: setup-game
	cmake -S . -B $(BUILD) $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF)
	cmake --build $(BUILD) -j$(JOBS) --target velmora velmora-level

# The core's unit tests again, with AddressSanitizer and UndefinedBehaviorSanitizer.
build-asan: setup
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_WINDOW=OFF
	cmake --build $(ASAN_BUILD) -j$(JOBS)

# The level-reader fuzzer, built with clang's libFuzzer.
build-fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_FUZZ=ON -DVELMORA_WINDOW=OFF
	cmake --build $(FUZZ_BUILD) -j$(JOBS)

test: build build-asan build-fuzz
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS)
	ctest --test-dir $(FUZZ_BUILD) --output-on-failure -j$(JOBS)

play: build-game
	./$(BUILD)/velmora $(LEVEL)

bench: build
	bash bench/run.sh $(BUILD)

# A longer fuzzing run than the one the tests make, with inputs up to 256 KiB: levels near
# the body limit are several kilobytes long.
fuzz: build-fuzz
	./$(FUZZ_BUILD)/tests/levels/level_reader_fuzzer -max_total_time=300 \
		-max_len=262144 -len_control=0 -dict=tests/levels/level_reader.dict tests/levels/corpus

format:
	clang-format -i $$(git ls-files '*.cpp' '*.hpp')

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
