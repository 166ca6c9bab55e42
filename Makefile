# Quick start: `make play` to play, `make test` to run every test.
# Both install what is missing first (Debian packages, through sudo when not root).

LEVEL ?=
JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo

BUILD := build
ASAN_BUILD := build-asan
FUZZ_BUILD := build-fuzz

.PHONY: all setup build build-asan build-fuzz test play bench fuzz format clean

all: build

setup:
	@bash scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build $(BUILD) -j$(JOBS)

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

play: build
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
