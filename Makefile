# The project's commands: make build | make test | make demo | make bench
BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=

BUILD_PKGS = build-essential cmake ninja-build qt6-base-dev qt6-multimedia-dev libgtest-dev \
             libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev fonts-dejavu-core
TEST_PKGS  = $(BUILD_PKGS) pulseaudio pulseaudio-utils sox
DEMO_PKGS  = $(BUILD_PKGS) qt6-qpa-plugins

.PHONY: build test demo bench deps configure

deps:
	@scripts/ensure-packages $(BUILD_PKGS)

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test:
	@scripts/ensure-packages $(TEST_PKGS)
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

demo: build
	@rm -rf $(BUILD)/demo
	@$(BUILD)/bin/gridwerk-sample $(BUILD)/demo
	@$(BUILD)/bin/gridwerk --windows-dir $(BUILD)/demo/windows

bench:
	@scripts/ensure-packages $(BUILD_PKGS)
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRIDWERK_BENCH=ON >/dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@bench/run $(BUILD)-bench
