# The project's commands: make build | make test | make demo | make bench | make package
BUILD   ?= build
# Parallel jobs: as many as the cores and the free memory allow (scripts/job-count), unless
# given, as in make test JOBS=2.
JOBS    ?= $(shell scripts/job-count)
CMAKE_FLAGS ?=
WIN_BUILD ?= build-windows

BUILD_PKGS = build-essential cmake ninja-build qt6-base-dev qt6-multimedia-dev libgtest-dev \
             libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev fonts-dejavu-core \
             libpng-dev libjpeg-dev libimagequant-dev liblcms2-dev qt6-l10n-tools zlib1g-dev
# The .deb's dependencies are worked out by dpkg-shlibdeps (dpkg-dev), which needs file.
PACKAGE_PKGS = $(BUILD_PKGS) dpkg-dev file g++-mingw-w64-x86-64-posix nsis zip
TEST_PKGS  = $(PACKAGE_PKGS) clang clang-format libclang-rt-14-dev pulseaudio pulseaudio-utils sox \
             appstream desktop-file-utils man-db lintian g++-mingw-w64-x86-64-posix \
             qt6-qpa-plugins xvfb xauth dbus at-spi2-core python3-pyatspi wine wine64 xdotool \
             python3-jsonschema
DEMO_PKGS  = $(BUILD_PKGS) qt6-qpa-plugins

.PHONY: build test demo bench deps configure fuzz windows screenshots package test-packages

deps:
	@scripts/ensure-packages $(BUILD_PKGS)

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test:
	@scripts/ensure-packages $(TEST_PKGS)
	@JOBS=$(JOBS) scripts/run-tests

# The Debian packages make test installs when missing, one a line (the README lists them).
test-packages:
	@printf '%s\n' $(TEST_PKGS) | sort -u

fuzz:
	@scripts/ensure-packages $(BUILD_PKGS) clang libclang-rt-14-dev
	@CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -G Ninja -DGRIDWERK_FUZZ=ON >/dev/null
	@cmake --build $(BUILD)-fuzz -j $(JOBS)
	@tests/fuzz/run-fuzzers $(BUILD)-fuzz $(or $(FUZZ_SECONDS),300)

# Only the programs the demo runs: the editor (with its sound player), the sample generator and
# the stand-in tools.
demo: configure
	@cmake --build $(BUILD) -j $(JOBS) --target gridwerk gridwerk-sample f1rstex f1rspal f1tradv
	@rm -rf $(BUILD)/demo
	@$(BUILD)/bin/gridwerk-sample $(BUILD)/demo
	@$(BUILD)/bin/gridwerk --prefix $(BUILD)/demo

# The README's pictures of the windows: the editor on a fresh sample installation under Xvfb,
# in English and, in docs/de, in German.
screenshots: build
	@scripts/ensure-packages $(DEMO_PKGS) xvfb xauth
	@rm -rf $(BUILD)/screenshots
	@$(BUILD)/bin/gridwerk-sample $(BUILD)/screenshots >/dev/null
	@$(BUILD)/bin/gridwerk-cli --prefix $(BUILD)/screenshots tracks extract-all >/dev/null
	@# The window of the kept originals: a player's data folder holding the originals of a
	@# car INSERT, an INSERT SETTINGS, a circuit INSERT and an INSERT SOUND OPTIONS (of the
	@# values the game had, so the tabs look as before), the options then changed by another
	@# program.
	@home=$$(mktemp -d /tmp/player.XXXXXX) && cli="$(BUILD)/bin/gridwerk-cli --prefix $(BUILD)/screenshots" && \
	  export HOME=$$home && unset XDG_DATA_HOME && \
	  $$cli cars extract >/dev/null && $$cli cars insert 3 >/dev/null && $$cli sound-set 7 --volume 90 >/dev/null && \
	  $$cli tracks insert 10 >/dev/null && $$cli options --music ON --volume 7 --fade 40 >/dev/null && \
	  printf '; changed by another program\r\n' >> "$(BUILD)/screenshots/drive_c/Program Files/F1RS/cpa/dll/Snd_cpa.ini" && \
	  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
		$(BUILD)/bin/gridwerk --language en --prefix $(BUILD)/screenshots --screenshot-dir docs && \
	  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
		$(BUILD)/bin/gridwerk --language de --prefix $(BUILD)/screenshots --screenshot-dir docs/de && \
	  QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 2560x1600x24" \
		$(BUILD)/bin/gridwerk --language en --prefix $(BUILD)/screenshots --screenshot-dir $(BUILD)/appstream; \
	  rc=$$?; rm -rf $$home; exit $$rc
	@# The AppStream metadata's pictures of the tabs: the same, drawn at twice the size, as the
	@# stores ask for at least 624 x 351.
	@mkdir -p docs/appstream
	@for tab in cars tracks sound help info; do \
	  cp $(BUILD)/appstream/screenshot-$$tab.png docs/appstream/ || exit 1; done
	@rm -rf $(BUILD)/appstream
	@# The list of installations at start-up: a home folder with the game in three launchers.
	@home=$$(mktemp -d /tmp/player.XXXXXX) && \
	  $(BUILD)/bin/gridwerk-sample --no-tools $$home/.wine >/dev/null && \
	  $(BUILD)/bin/gridwerk-sample --no-tools $$home/Games/f1-racing-simulation >/dev/null && \
	  $(BUILD)/bin/gridwerk-sample --no-tools --game-dir-text \
	    'C:\Program Files (x86)\Steam\steamapps\common\F1RS\' \
	    $$home/.local/share/Steam/steamapps/compatdata/228980/pfx >/dev/null && \
	  HOME=$$home XDG_CONFIG_HOME=$$home/.config QT_QPA_PLATFORM=xcb \
	    xvfb-run -a -s "-screen 0 1024x768x24" $(BUILD)/bin/gridwerk --language en --screenshot-dir docs && \
	  HOME=$$home XDG_CONFIG_HOME=$$home/.config QT_QPA_PLATFORM=xcb \
	    xvfb-run -a -s "-screen 0 1024x768x24" $(BUILD)/bin/gridwerk --language de --screenshot-dir docs/de; \
	  rc=$$?; rm -rf $$home; exit $$rc
	@# The install preview of a mod, one installed mod owning one of its cars.
	@scripts/ensure-packages imagemagick python3
	@scripts/mod-screenshot $(BUILD)/bin docs >/dev/null
	@# gridwerk.exe under Wine, from the Windows build.
	@scripts/ensure-packages wine wine64 xdotool imagemagick
	@JOBS=$(JOBS) scripts/windows-build $(WIN_BUILD) $(BUILD)/bin >/dev/null
	@scripts/windows-screenshot $(WIN_BUILD) $(BUILD)/bin docs/screenshot-windows.png
	@ls docs/screenshot-*.png docs/de/screenshot-*.png docs/appstream/screenshot-*.png

# The editor, gridwerk-cli, the stand-in tools and the tests cross-built for Windows.
windows:
	@JOBS=$(JOBS) scripts/windows-build $(WIN_BUILD) $(BUILD)/bin

# The Debian package, and the Windows zip and installer of the editor, into packages/
package:
	@scripts/ensure-packages $(PACKAGE_PKGS)
	@JOBS=$(JOBS) scripts/make-packages packages

bench:
	@scripts/ensure-packages $(BUILD_PKGS) imagemagick
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRIDWERK_BENCH=ON -DGRIDWERK_TESTS=OFF >/dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@JOBS=$(JOBS) scripts/windows-build $(WIN_BUILD) $(BUILD)/bin -DGRIDWERK_BENCH=ON >/dev/null
	@bench/run $(BUILD)-bench $(WIN_BUILD)
