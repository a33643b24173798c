# make play   install what is missing, build the game alone (release, in build-play/) and start it
# make test   install what is missing, build and run every test (also under sanitizers)
# make bench  build and run the benchmarks
# make fuzz   build the fuzz targets (clang) and run each RUNS times (make fuzz RUNS=1000000)
# make goldens  record the pinned battles of tests/golden again (see the README first)

PACKAGES := build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev \
            libsdl2-ttf-dev libfontconfig-dev libgtest-dev libgmock-dev libbenchmark-dev \
            nlohmann-json3-dev libxxhash-dev zlib1g-dev fonts-liberation fonts-dejavu-core
# Only the fuzz build uses clang: libFuzzer comes with its runtime libraries.
FUZZ_PACKAGES := clang-14 libclang-rt-14-dev
FUZZ_TARGETS := map route_points options picture sound script recording battle
RUNS ?= 200
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps fuzz-deps build play test test-release test-sanitize fuzz bench goldens clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi

fuzz-deps: PACKAGES += $(FUZZ_PACKAGES)
fuzz-deps: deps

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS)

# The player's build: the game alone, in a folder of its own, so that it never takes
# the test builds' warnings-as-errors or waits for the tests and benchmarks.
play: deps
	cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DIRONFIELD_TESTS=OFF -DIRONFIELD_BENCH=OFF -DIRONFIELD_WERROR=OFF
	cmake --build build-play -j $(JOBS) --target ironfield
	./build-play/ironfield

test: test-release test-sanitize fuzz

# The test builds treat warnings as errors; a player's build of a newer compiler does not.
test-release: CMAKE_FLAGS += -DIRONFIELD_WERROR=ON
test-release: build
	cd build && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DIRONFIELD_SANITIZE=ON -DIRONFIELD_BENCH=OFF -DIRONFIELD_WERROR=ON
	cmake --build build-sanitize -j $(JOBS) --target unit_tests e2e_tests
	cd build-sanitize && export IRONFIELD_ASSETS=$$PWD LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp && \
	  ./unit_tests && ./e2e_tests

# Each target starts from its seeds in fuzz/corpus (for recordings also the pinned
# battles of tests/golden) and keeps what it finds new in build-fuzz/corpus; a crash,
# hang, leak or sanitizer report stops the run and leaves its input in
# build-fuzz/crashes/<target>/.
fuzz: fuzz-deps
	CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIRONFIELD_FUZZ=ON \
	  -DIRONFIELD_WERROR=ON
	cmake --build build-fuzz -j $(JOBS)
	@set -e; for t in $(FUZZ_TARGETS); do \
	  mkdir -p build-fuzz/corpus/$$t build-fuzz/crashes/$$t; \
	  seeds=fuzz/corpus/$$t; if [ $$t = recording ]; then seeds="$$seeds tests/golden"; fi; \
	  echo "fuzz_$$t: $(RUNS) runs"; \
	  build-fuzz/fuzz_$$t -runs=$(RUNS) -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
	    -artifact_prefix=build-fuzz/crashes/$$t/ build-fuzz/corpus/$$t $$seeds \
	    > build-fuzz/fuzz_$$t.log 2>&1 || { tail -n 40 build-fuzz/fuzz_$$t.log; exit 1; }; \
	  grep -E '^#[0-9]+[[:space:]]+DONE' build-fuzz/fuzz_$$t.log || true; \
	done

bench: build
	for b in build/bench_*; do $$b; done

goldens: build
	./build/make_goldens tests/golden build/maps

clean:
	rm -rf build build-play build-sanitize build-fuzz
