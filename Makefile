# The two commands: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
# The configure preset of CMakePresets.json (dev, asan, ci); CMAKE_FLAGS adds to it.
PRESET ?= dev
CMAKE_FLAGS ?=
# ccache, when it is installed, compiles what it has seen before only once.
CCACHE ?= $(shell command -v ccache)
ifneq ($(CCACHE),)
CMAKE_FLAGS += -DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE)
endif
# What install-deps installs: what the program needs, and with --test the test and CI tools.
DEPS ?= --test
# Absolute, so that BUILD may be given either way and commands may run in other folders.
B := $(abspath $(BUILD))

.PHONY: all deps configure build run test test-asan soak pictures fuzz bench package screenshots format lint clean

all: build

deps:
	@scripts/install-deps $(DEPS)

configure: deps
	@cmake --preset $(PRESET) -B $(B) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(B) -j$(JOBS)

# The program runs in the folder the build put the bank in: build/bank. Running needs
# neither the tests nor their tools, so neither is installed nor built.
run: DEPS =
run: CMAKE_FLAGS += -DTAMVIK_TESTS=OFF
run: build
	cd $(B)/bank && $(B)/tamvikb

test: build
	cd $(B) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# The whole suite again, built with AddressSanitizer, UBSan and LeakSanitizer. Leaks that
# belong to system libraries (fonts, glib, Qt's one-time caches) are listed in tests/lsan.supp.
test-asan:
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  $(MAKE) --no-print-directory test BUILD=build-asan PRESET=asan

# 300 whole rounds over the real screens on the bundled bank; not part of make test.
SOAK_ROUNDS ?= 300
soak: configure
	@cmake --build $(B) -j$(JOBS) --target tamvik_soak
	cd $(B)/bank && QT_QPA_PLATFORM=offscreen $(B)/soak/tamvik_soak $(SOAK_ROUNDS)

# Benchmarks: each figure beside its floor, measured in the same run.
# Then start-up and resident memory under Xvfb against a minimal Qt window (bench/start.sh).
bench: CMAKE_FLAGS += -DTAMVIK_BENCH=ON
bench: configure
	@cmake --build $(B) -j$(JOBS) --target tamvik_bench tamvikb tamvik_minimal tamvik_obserwator
	QT_QPA_PLATFORM=offscreen $(B)/bench/tamvik_bench
	bench/start.sh $(B)

# Fuzzes the question file readers, then the bank tool's source parser, each for FUZZ_SECONDS
# (clang's libFuzzer). The bundled bank the build made joins the seeds of the readers' corpus;
# the bank's sources in data/fragen are the seeds of the parser's.
FUZZ_SECONDS ?= 60
fuzz: build
	@cmake --preset fuzz -B build-fuzz >/dev/null
	@cmake --build build-fuzz -j$(JOBS)
	@mkdir -p build-fuzz/corpus
	@cp -n fuzz/seeds/* build-fuzz/corpus/
	@cp -n $(B)/bank/pytania.rec build-fuzz/corpus/bundled.rec
	@cp -n $(B)/bank/erklaerungen.txt build-fuzz/corpus/bundled-erklaerungen.txt
	build-fuzz/fuzz/fuzz_bank -max_total_time=$(FUZZ_SECONDS) -max_len=600000 -timeout=120 -rss_limit_mb=4096 -print_final_stats=1 $(CURDIR)/build-fuzz/corpus
	@mkdir -p build-fuzz/corpus-zrodlo
	@cp -n data/fragen/*.txt build-fuzz/corpus-zrodlo/
	build-fuzz/fuzz/fuzz_zrodlo -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -timeout=60 -rss_limit_mb=4096 -print_final_stats=1 $(CURDIR)/build-fuzz/corpus-zrodlo

# Draws the bank's pictures again from the Szene: lines of data/fragen.
pictures: CMAKE_FLAGS += -DTAMVIK_PICTURES=ON
pictures: configure
	@cmake --build $(B) -j$(JOBS) --target tamvik-rysunki
	$(B)/tools/rysunki/tamvik-rysunki data/fragen data/Rysunki

# A Debian package of the program, the bank tool and the bundled bank, in $(BUILD).
package: build
	cd $(B) && cpack -G DEB

# The pictures of the five screens, the explanation window and the Lernstand window in
# docs/screenshots, taken from the real windows.
screenshots: configure
	@cmake --build $(B) -j$(JOBS) --target tamvik-zrzuty bank
	cd $(B)/bank && QT_QPA_PLATFORM=offscreen $(B)/tamvik-zrzuty $(CURDIR)/docs/screenshots

# Formats every C++ file of the project with .clang-format.
format:
	scripts/lint --format

# clang-format and clang-tidy (.clang-tidy) as CI runs them. The tools are configured into
# a build folder of their own, so that clang-tidy sees the picture and artwork tools too.
LINT_BUILD ?= build-lint
lint: deps
	@cmake --preset dev -B $(LINT_BUILD) -DTAMVIK_TESTS=OFF -DTAMVIK_PICTURES=ON -DTAMVIK_ARTWORK=ON >/dev/null
	scripts/lint $(LINT_BUILD)

clean:
	rm -rf build build-asan build-fuzz build-lint
