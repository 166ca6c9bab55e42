# Quick start: `make play` to play, `make test` to run every test.
# Both install what is missing first (Debian packages, through sudo when not root):
# `make play` only what the game needs, `make test` everything. `make deb` builds the
# Debian package players install.

LEVEL ?=
JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo

BUILD := build
SAN_BUILD := build-san
NOUNITY_BUILD := build-nounity
WEB_BUILD := build-web
WEB_PORT ?= 8033
# Debian's emscripten runs its tools with the machine's node, which finds Debian's
# JavaScript modules only here.
WEB_ENV := NODE_PATH=/usr/share/nodejs

# A build folder made here uses Ninja; one made before keeps its generator and settings,
# and only the options a command needs are set again.
fresh = $(if $(wildcard $(1)/CMakeCache.txt),,-G Ninja $(LINE_TABLES) $(2))

# Line tables are all a backtrace or a sanitizer's report needs; full debugging information
# took about a sixth of every source's compile time. The optimisation is the build type's own
# (-O2 -DNDEBUG for RelWithDebInfo, as CMake sets it), so the programs are the same.
LINE_TABLES := -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_DEBUG=-g1

.PHONY: all setup setup-game setup-deb build build-tests build-game build-san build-nounity test play \
	bench fuzz deb format clean goals setup-web web serve-web

all: build

setup:
	@bash scripts/setup.sh all

setup-game:
	@bash scripts/setup.sh game

setup-deb:
	@bash scripts/setup.sh deb

setup-web:
	@bash scripts/setup.sh web

# Everything: the game, the level tool, every test and benchmark.
build: setup
	cmake -S . -B $(BUILD) $(call fresh,$(BUILD),-DCMAKE_BUILD_TYPE=$(BUILD_TYPE)) \
		-DVELMORA_TESTS=ON -DVELMORA_BENCH=ON
	cmake --build $(BUILD) -j$(JOBS)

# The game, the level tool and every test; the benchmarks only if `make build` or
# `make bench` asked for them before (no test runs them).
build-tests: setup
	cmake -S . -B $(BUILD) $(call fresh,$(BUILD),-DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DVELMORA_BENCH=OFF) \
		-DVELMORA_TESTS=ON
	cmake --build $(BUILD) -j$(JOBS)

# Only the game and the level tool. A build folder made here is configured without tests
# and benchmarks; one that another command configured is used as it is, so neither
# command makes the other rebuild.
build-game: setup-game
	cmake -S . -B $(BUILD) $(call fresh,$(BUILD),-DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF)
	cmake --build $(BUILD) -j$(JOBS) --target velmora velmora-level

# The game as one static web page in $(WEB_BUILD)/page, built by Debian's emscripten; FreeType
# and zlib are compiled for it from Debian's source packages. `make serve-web` serves it on 127.0.0.1.
web: setup-web
	$(WEB_ENV) bash scripts/web_zlib.sh $(WEB_BUILD)/zlib
	$(WEB_ENV) bash scripts/web_freetype.sh $(WEB_BUILD)/freetype $(WEB_BUILD)/zlib
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) $(call fresh,$(WEB_BUILD),-DCMAKE_BUILD_TYPE=Release) \
		>/dev/null
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j$(JOBS) --target velmora velmora-core-check

serve-web: web
	@echo "Velmora on http://127.0.0.1:$(WEB_PORT)/"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)/page

# The core, the level tool and their tests again, with clang's AddressSanitizer and
# UndefinedBehaviorSanitizer, and the libFuzzer targets over the same libraries.
build-san: setup
	CC=clang CXX=clang++ cmake -S . -B $(SAN_BUILD) \
		$(call fresh,$(SAN_BUILD),-DCMAKE_BUILD_TYPE=Debug -DVELMORA_WINDOW=OFF) \
		-DVELMORA_SANITIZE=ON -DVELMORA_FUZZ=ON
	cmake --build $(SAN_BUILD) -j$(JOBS)

# The game, the level tool and every library once more, each source compiled on its own
# instead of in a batch: a source that compiles only beside the others of its batch (a header
# it uses but does not include) fails here. Unoptimised and without debugging information:
# only whether it compiles and links counts.
build-nounity: setup
	cmake -S . -B $(NOUNITY_BUILD) \
		$(call fresh,$(NOUNITY_BUILD),-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG= -DCMAKE_C_FLAGS_DEBUG=) \
		-DVELMORA_UNITY=OFF -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF
	cmake --build $(NOUNITY_BUILD) -j$(JOBS)

test: build-tests build-san build-nounity web
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)
	ctest --test-dir $(SAN_BUILD) --output-on-failure -j$(JOBS)
	bash scripts/web_tests.sh $(BUILD) $(WEB_BUILD)

play: build-game
	./$(BUILD)/velmora $(LEVEL)

# The campaign's goals set again from the levels as they are, into the goal lines at the end
# of each level file: the one command to run after changing a level (a test checks them).
goals: build-game
	./$(BUILD)/tools/velmora-level goals --write levels/*.lvl

bench: setup
	cmake -S . -B $(BUILD) $(call fresh,$(BUILD),-DCMAKE_BUILD_TYPE=$(BUILD_TYPE)) -DVELMORA_BENCH=ON
	cmake --build $(BUILD) -j$(JOBS)
	bash bench/run.sh $(BUILD)

# A longer run of every fuzzer than the tests make, with inputs up to 256 KiB (levels near
# the body limit are several kilobytes long); new inputs go into the seed corpus.
fuzz: build-san
	while read -r fuzzer corpus dict; do \
		"$$fuzzer" -max_total_time=300 -max_len=262144 -len_control=0 $$dict "$$corpus" || exit 1; \
	done < $(SAN_BUILD)/fuzzers.txt

# The Debian package velmora_VERSION_ARCH.deb in this folder, made from the game's build
# folder (the programs stripped), then checked by lintian.
deb: setup-deb
	cmake -S . -B $(BUILD) $(call fresh,$(BUILD),-DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF)
	cmake --build $(BUILD) -j$(JOBS) --target velmora velmora-level
	rm -rf $(BUILD)/package
	cd $(BUILD) && cpack --config CPackConfig.cmake
	cp $(BUILD)/package/velmora_*.deb .
	lintian --info --tag-display-limit 0 velmora_*.deb

format:
	clang-format -i $$(git ls-files '*.cpp' '*.hpp')

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(NOUNITY_BUILD) $(WEB_BUILD)
