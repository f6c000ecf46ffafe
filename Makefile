# The README's two commands: `make run` and `make test`.
BUILD ?= build
BUILD_SAN ?= build-san
JOBS ?= $(shell nproc)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

PREFIX ?= /usr/local

.PHONY: all deps configure build run test test-sanitize renew-references bench fuzz format clean install deb

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program and what it runs with, not the tests and benchmarks: the archiver on the command
# line beside it; the modules are linked into the program and the help files are read from data/.
RUN_TARGETS := nuvw nuvw-lha

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target $(RUN_TARGETS)
	$(BUILD)/nuvw $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 300

# After a deliberate change of what the screen shows: writes the screenshot references
# (tests/references/) anew. The pictures stay in $(BUILD)/shots to be looked at.
renew-references: build
	mkdir -p $(BUILD)/shots
	cd $(BUILD) && NUVW_RENEW_REFERENCES=1 NUVW_SHOT_DIR=$(CURDIR)/$(BUILD)/shots ctest -j $(JOBS) --timeout 300

# CMake's install into PREFIX (default /usr/local); DESTDIR, when set, is put before it.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package of the same, through CPack (build/nuvw_VERSION_ARCH.deb).
deb: build
	cd $(BUILD) && cpack -G DEB

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	@[ -f $(BUILD_SAN)/CMakeCache.txt ] || cmake -S . -B $(BUILD_SAN) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DNUVW_SANITIZE=ON
	cmake --build $(BUILD_SAN) -j $(JOBS)
	cd $(BUILD_SAN) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	scripts/run-benchmarks.sh $(BUILD)

# libFuzzer targets, built with clang in their own tree, and the program beside them, so that
# clang compiles every source of it too; not the tests and benchmarks (`make test` replays
# every fuzzer's seed corpus already).
fuzz: deps
	@[ -f build-fuzz/CMakeCache.txt ] || CC=clang CXX=clang++ cmake -S . -B build-fuzz $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUVW_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS) --target nuvw_fuzzers nuvw

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(BUILD_SAN) build-fuzz
