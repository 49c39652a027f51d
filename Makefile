# Front door: `make run` and `make test` set up everything they need.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
WEBKIT41_DIR ?= build-webkit41
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := asset_request bridge_request byte_list path_check
ROUNDS ?= 5
# A Node.js fetched by install-deps (only where the system's is too old) comes first.
export PATH := $(CURDIR)/.tools/node/bin:$(PATH)

.PHONY: all run test test-stress sanitize test-webkit41 fuzz bench deps configure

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
	@$(MAKE) --no-print-directory sanitize
	@$(MAKE) --no-print-directory test-webkit41

# The end-to-end scenarios and the window checks ROUNDS times with all cores busy and one more
# process spinning: failures per test at the end. Not part of make test or CI.
test-stress: deps
	@$(MAKE) --no-print-directory all
	scripts/test-stress $(BUILD_DIR) $(ROUNDS)

# The host's unit tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer;
# any report stops the run. Embeds the interface the main build made.
sanitize: all
	@test -f $(SANITIZE_DIR)/CMakeCache.txt || cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug \
		-DFK_CORE_ONLY=ON -DFK_SANITIZE=address,undefined -DFK_PREBUILT_UI=$(CURDIR)/$(BUILD_DIR)/ui
	cmake --build $(SANITIZE_DIR) --target host_unit_tests -j$$(nproc)
	cd $(SANITIZE_DIR) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
		./host_unit_tests --gtest_brief=1

# The tests labelled webkit_api (window, start, load, save, package) once more in a build against
# WebKitGTK's 4.1 API, the only one newer distributions ship. Embeds the interface the main build
# made; the package check installs only the executable, so cpack need not build the rest. Where
# the main build uses 4.1 already, there is nothing else to build.
test-webkit41: all
	@if grep -qx 'FK_WEBKIT_API_USED:INTERNAL=4.1' $(BUILD_DIR)/CMakeCache.txt; then \
		echo "Skipping the second WebKitGTK 4.1 build: $(BUILD_DIR) is a 4.1 build already"; \
	else \
		test -f $(WEBKIT41_DIR)/CMakeCache.txt || cmake -S . -B $(WEBKIT41_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
			-DFK_WEBKIT_API=4.1 -DFK_PREBUILT_UI=$(abspath $(BUILD_DIR))/ui \
			-DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON || exit 1; \
		cmake --build $(WEBKIT41_DIR) --target fk-mod-tool e2e_harness -j$$(nproc) || exit 1; \
		cd $(WEBKIT41_DIR) && ctest --output-on-failure -j$$(nproc) -L '^webkit_api$$' --no-tests=error; \
	fi

# Each fuzzer for FUZZ_SECONDS, starting from the committed seeds; finds go to $(FUZZ_DIR).
fuzz: deps all
	@test -f $(FUZZ_DIR)/CMakeCache.txt || CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DFK_CORE_ONLY=ON -DFK_FUZZ=ON -DFK_SANITIZE=address,undefined -DFK_PREBUILT_UI=$(CURDIR)/$(BUILD_DIR)/ui
	cmake --build $(FUZZ_DIR) -j$$(nproc) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	for target in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ_DIR)/corpus/$$target $(FUZZ_DIR)/finds/$$target && \
		$(FUZZ_DIR)/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(FUZZ_DIR)/finds/$$target/ \
			$(FUZZ_DIR)/corpus/$$target host/tests/fuzz/corpus/$$target || exit 1; \
	done

# Figures, never pass or fail: see the README's Performance section. BENCH_ARGS reaches the
# driver (--pairs N, --scale-runs N); the figures land in $(BUILD_DIR)/bench/results.json. The
# display is looked for from :150 up, away from the test runs' displays.
bench: deps
	@$(MAKE) --no-print-directory all
	cmake --build $(BUILD_DIR) --target bench_programs -j$$(nproc)
	mkdir -p $(BUILD_DIR)/bench
	cd ui && npx vitest bench --run --dir ../bench --outputJson ../$(BUILD_DIR)/bench/model.json
	xvfb-run -a -n 150 -s "-screen 0 1600x1000x24" /usr/bin/python3 -B bench/run_bench.py $(BUILD_DIR) $(BENCH_ARGS)

# Redraws the committed pictures, icons and font subsets (see art/Makefile).
.PHONY: art
art: deps
	$(MAKE) -C art

# The Debian package, written into $(BUILD_DIR) (see the README's Install section).
.PHONY: deb
deb: deps
	@$(MAKE) --no-print-directory all
	cd $(BUILD_DIR) && cpack -G DEB

# Installs the executable, launcher entry, metainfo, mod file type and icons under $(DESTDIR)$(PREFIX).
PREFIX ?= /usr/local
.PHONY: install
install: all
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"
	@# In place (not staged), the desktop learns the mod file type and the launcher at once.
	@if [ -z "$(DESTDIR)" ]; then \
		! command -v update-mime-database >/dev/null || update-mime-database "$(PREFIX)/share/mime"; \
		! command -v update-desktop-database >/dev/null || update-desktop-database -q "$(PREFIX)/share/applications"; \
	fi
