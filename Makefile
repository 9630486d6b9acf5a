# SPDX-License-Identifier: GPL-3.0-or-later
# Two commands do everything on a fresh Debian machine: `make run` and `make test`.
BUILD    ?= build
PACKAGES := cmake g++ make qt6-base-dev qt6-base-private-dev qt6-svg-dev libgl-dev pkgconf \
            xvfb xauth \
            desktop-file-utils appstream binutils-mingw-w64-x86-64 xdotool imagemagick
PACKAGES += clang-format-14 clang-tidy-14   # make lint, make format
PACKAGES += at-spi2-core python3 python3-pyatspi python3-gi gir1.2-atspi-2.0 dbus dbus-daemon dbus-bin   # the screen reader's view through AT-SPI
PACKAGES += orca speech-dispatcher openbox   # what Orca speaks: the screen reader, its speech server, a window manager whose active window it follows
PACKAGES += libjpeg62-turbo-dev libjpeg-turbo-progs   # the strict JPEG reader; djpeg -strict, which the tests hold it against
PACKAGES += dpkg-dev file lintian   # the Debian package (cpack: dpkg-shlibdeps, file) and its check
PACKAGES += qt6-tools-dev qt6-l10n-tools qt6-translations-l10n   # the translations: CMake's Qt6LinguistTools, lupdate and lrelease, Qt's own
PACKAGES += qt6-pdf-dev   # QtPdf, with which the tests read a saved PDF back
PACKAGES += gtkwave   # vcd2fst and fst2vcd, with which the tests read a saved timing back as GTKWave does
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS     := $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test build setup bench clean sanitize screenshots fuzz fuzz-setup lint format
.PHONY: windows windows-test windows-setup

# Installs whichever of the packages given are missing.
install_missing = @missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -q && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q $$missing; \
	fi

setup:
	$(call install_missing,$(PACKAGES))

$(BUILD)/CMakeCache.txt: | setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/kelvaro

# The tests build with every warning an error, and the tree must pass the format and lint checks.
test: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DKELVARO_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)
	$(MAKE) lint
	xvfb-run -a -s "-screen 0 1600x1000x24" ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) sanitize
	$(MAKE) windows-test

# The format check over every tracked C++ file, and clang-tidy over the program, its tests, tools
# and benchmark with the build's compile commands (.clang-tidy in each folder lists what is left
# out, and why). `make format` rewrites the files in the house style.
CXX_FILES = $(shell git ls-files '*.cpp' '*.h')
# tests/layers holds an include that must fail to compile: the layering's own test.
TIDY_DIRS := platform|common|circuits|app|tests(?!/layers/)|tools|bench

lint: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
	cmake --build $(BUILD) -j $(JOBS)
	@echo "clang-format-14 --dry-run --Werror: $(words $(CXX_FILES)) files"
	@clang-format-14 --dry-run --Werror $(CXX_FILES)
	@echo "clang-tidy-14: the sources in $(BUILD)/compile_commands.json under $(TIDY_DIRS)"
	@run-clang-tidy-14 -quiet -j $(JOBS) -p $(BUILD) -clang-tidy-binary clang-tidy-14 '^$(CURDIR)/($(TIDY_DIRS))/' >$(BUILD)/clang-tidy.log 2>&1 \
	  || { grep -v '^clang-tidy-14 \|^[0-9]* warnings\? generated\|^Suppressed\|^Use -header-filter\|^Running clang-tidy' $(BUILD)/clang-tidy.log; exit 1; }

format: setup
	clang-format-14 -i $(CXX_FILES)

# The whole suite again in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
# Any error ends the test that met it; leaks are reported except Qt's and the system's own
# (tests/lsan.supp says why each one is left alone).
ASAN_BUILD ?= build-asan
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1 \
                 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
                 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

# Warnings stay warnings here: GCC's manual advises against -Werror with sanitizers, whose
# instrumentation makes false positives (-Warray-bounds in Qt's endian helpers); the ordinary
# build of the same code is the one built with -Werror.
sanitize: setup
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARO_SANITIZE=ON -DKELVARO_WERROR=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(SANITIZER_ENV) xvfb-run -a -s "-screen 0 1600x1000x24" ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The benchmark against a bare Qt window, in a Release build, under Xvfb; writes docs/performance.md.
BENCH_BUILD ?= build-bench

bench: setup
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target kelvaro_bench
	xvfb-run -a -s "-screen 0 1600x1000x24" $(BENCH_BUILD)/bench/kelvaro_bench --output docs/performance.md

# The README's pictures, docs/screenshot-<name>.png, from the real windows on an offscreen
# screen large enough for the largest of them; SHOT_LANG=de takes them in German
# (docs/screenshot-<name>-de.png).
screenshots: build
	QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/tools/screenshots/screen.json $(BUILD)/screenshots $(if $(SHOT_LANG),--lang $(SHOT_LANG)) docs

# The picture reader under libFuzzer for FUZZ_TIME seconds, built apart with clang. It starts from
# the diagrams and the corpus of inputs that once failed; whatever it finds failing now is added
# to that corpus (tests/corpus/pictures, which `make test` reads again) and fails the run.
FUZZ_PACKAGES := clang-14 libclang-rt-14-dev
FUZZ_BUILD    ?= build-fuzz
FUZZ_TIME     ?= 60
FUZZ_CORPUS   := tests/corpus/pictures

fuzz-setup: setup
	$(call install_missing,$(FUZZ_PACKAGES))

fuzz: fuzz-setup
	cmake -S tests/fuzz -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/found
	cp img/*.jpg $(FUZZ_CORPUS)/* $(FUZZ_BUILD)/corpus/
	@status=0; $(FUZZ_BUILD)/fuzz_pictures -max_total_time=$(FUZZ_TIME) -timeout=2 -malloc_limit_mb=64 \
	  -max_len=65536 -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/found/ $(FUZZ_BUILD)/corpus || status=$$?; \
	for f in $(FUZZ_BUILD)/found/*; do \
	  [ -f "$$f" ] || continue; \
	  cp "$$f" $(FUZZ_CORPUS)/fuzz-$$(basename "$$f").jpg && rm "$$f"; \
	  echo "Added to the corpus: $(FUZZ_CORPUS)/fuzz-$$(basename "$$f").jpg"; status=1; \
	done; \
	exit $$status

clean:
	rm -rf $(BUILD)

# Kelvaro for Windows, cross-built here with Debian's mingw-w64 and tested under Wine (README:
# "Windows"). Qt and libjpeg-turbo for Windows are built once from Debian's sources into
# ~/.cache/kelvaro (tools/windows/toolchain.sh); `make windows` leaves the zip and the installer
# in dist/, `make windows-test` runs the tests under Wine and starts what dist/ holds.
WINDOWS_PACKAGES := mingw-w64 g++-mingw-w64-x86-64-posix wine wine64 nsis ninja-build dpkg-dev xvfb xauth
WIN_BUILD ?= build-windows

windows-setup: setup
	$(call install_missing,$(WINDOWS_PACKAGES))

windows: windows-setup
	@prefix=$$(tools/windows/toolchain.sh $(CURDIR) $(JOBS)) && \
	cmake -S . -B $(WIN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARO_WERROR=ON \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake -DKELVARO_WINDOWS_PREFIX=$$prefix \
	  -DCMAKE_CROSSCOMPILING_EMULATOR=$(CURDIR)/tools/windows/wine-test.sh
	cmake --build $(WIN_BUILD) -j $(JOBS) --target kelvaro windows_dist

windows-test: windows
	cmake --build $(WIN_BUILD) -j $(JOBS)
	tools/windows/tests.sh $(WIN_BUILD) $$(tools/windows/toolchain.sh $(CURDIR) $(JOBS))/qt $(JOBS)
