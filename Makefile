# Two commands do everything on a fresh Debian machine: `make run` and `make test`.
BUILD    ?= build
PACKAGES := cmake g++ make qt6-base-dev qt6-svg-dev libgl-dev fonts-dejavu-core fonts-liberation2 xvfb xauth
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS     := $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test build setup bench clean

setup:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -q && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q $$missing; \
	fi

$(BUILD)/CMakeCache.txt: | setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/kelvaro

test: build
	xvfb-run -a -s "-screen 0 1600x1000x24" ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The benchmark against a bare Qt window, in a Release build, under Xvfb; writes docs/performance.md.
BENCH_BUILD ?= build-bench

bench: setup
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target kelvaro_bench
	xvfb-run -a -s "-screen 0 1600x1000x24" ./$(BENCH_BUILD)/bench/kelvaro_bench --output docs/performance.md

clean:
	rm -rf $(BUILD)
