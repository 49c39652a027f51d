# Front door: `make run` and `make test` set up everything they need.
BUILD_DIR ?= build
# A Node.js fetched by install-deps (only where the system's is too old) comes first.
export PATH := $(CURDIR)/.tools/node/bin:$(PATH)

.PHONY: all run test bench deps configure

all: configure
	cmake --build $(BUILD_DIR) -j$$(nproc)

configure:
	@test -f $(BUILD_DIR)/CMakeCache.txt || cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

deps:
	@scripts/install-deps

run: deps
	@$(MAKE) --no-print-directory all
	$(BUILD_DIR)/fk-mod-tool

test: deps
	@$(MAKE) --no-print-directory all
	cd $(BUILD_DIR) && ctest --output-on-failure -j$$(nproc)

# Figures, never pass or fail: see the README's Performance section.
bench: deps
	@$(MAKE) --no-print-directory all
	mkdir -p $(BUILD_DIR)/bench
	cd ui && npx vitest bench --run --dir ../bench --outputJson ../$(BUILD_DIR)/bench/model.json

# Redraws the committed pictures, icons and font subsets (see art/Makefile).
.PHONY: art
art: deps
	$(MAKE) -C art
