# make run: install what is missing, build, start Velmora from build/.
# make test: the same set-up, then every test, headless: the Release build's
# suites, the same suites built with AddressSanitizer and UBSan, and each
# libFuzzer target for FUZZ_SECONDS.
# make check: the same set-up, then only the fast suites of the Release
# build (CTest labels unit and window), for while one works.
BUILD ?= build
ASAN_BUILD = build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)

.PHONY: run test check screenshot test-asan fuzz deps configure build clean

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD) && ./velmora

check: build
	cd $(BUILD) && ctest -L 'unit|window' --output-on-failure -j $(JOBS)

# The README's picture of the window, renewed after a change to the window
# or the art; a window test fails while it is stale.
screenshot: build
	cd $(BUILD) && ./velmora-snapshot screenshot >/dev/null
	mkdir -p docs && cp $(BUILD)/screenshot/main-001.png docs/velmora.png

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-asan
	$(MAKE) fuzz

# The asan preset builds into build-asan without the benchmarks (their
# timings mean nothing under ASan) and without the fuzz targets (clang only,
# built below). Its test preset carries the sanitizer settings:
# intercept_tls_get_addr=0, because the sanitizer runtime of GCC 12 misreads
# glibc's dynamic TLS blocks and its leak checker can crash at exit, and
# tests/lsan.supp, which says why its one entry is there.
test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# A longer run is the same with more time: make fuzz FUZZ_SECONDS=3600
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVELMORA_FUZZ=ON -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF
	cmake --build $(FUZZ_BUILD) --target fuzzers -j $(JOBS)
	./fuzz/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) build-*
