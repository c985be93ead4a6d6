# make run: install what is missing, build, start Velmora from build/.
# make test: the same set-up, then every test, headless.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test deps configure build clean

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD) && ./velmora

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) build-*
