# The two set-up commands: `make run` and `make test`. Everything else is a step of theirs.
BUILD      ?= build
ASAN_BUILD ?= build-asan
WEB_BUILD  ?= build-web
PREFIX     ?= /usr/local
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps test-deps web-deps package-deps deb configure build run web web-test test check-sources unit-test asan-test e2e-test bench goldens install uninstall format clean

all: build

deps:
	@bash scripts/install-deps.sh

test-deps:
	@bash scripts/install-deps.sh --test --web

web-deps:
	@bash scripts/install-deps.sh --web

package-deps:
	@bash scripts/install-deps.sh --package

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The program finds its fonts and music in build/data from any folder; it runs there as ever.
run: build
	cd $(BUILD)/data && ../algoritmi

# The web page in $(WEB_BUILD)/site, to be served by any static server; the native build
# makes its fonts and music first.
web: build web-deps
	@JOBS=$(JOBS) bash scripts/build-web.sh $(BUILD) $(WEB_BUILD)

# The page in headless Chromium against the harness's pictures (render_screen of a test build),
# and the page when its files fail, when it restarts, under random keys.
web-test:
	@JOBS=$(JOBS) bash scripts/build-web.sh $(BUILD) $(WEB_BUILD)
	ALGORITMI_NPM_MODULES=$(abspath $(WEB_BUILD))/npm/node_modules node tests/web/page_test.mjs $(WEB_BUILD) $(BUILD)
	ALGORITMI_NPM_MODULES=$(abspath $(WEB_BUILD))/npm/node_modules node tests/web/page_faults_test.mjs $(WEB_BUILD) $(BUILD)
	ALGORITMI_NPM_MODULES=$(abspath $(WEB_BUILD))/npm/node_modules node tests/web/panel_test.mjs $(WEB_BUILD)
	ALGORITMI_NPM_MODULES=$(abspath $(WEB_BUILD))/npm/node_modules node tests/web/panel_fit_test.mjs $(WEB_BUILD) $(BUILD)
	ALGORITMI_NPM_MODULES=$(abspath $(WEB_BUILD))/npm/node_modules node tests/web/touch_test.mjs $(WEB_BUILD) $(BUILD)
	ALGORITMI_NPM_MODULES=$(abspath $(WEB_BUILD))/npm/node_modules node tests/web/offline_test.mjs $(WEB_BUILD)
	ALGORITMI_NPM_MODULES=$(abspath $(WEB_BUILD))/npm/node_modules node tests/web/handout_test.mjs $(WEB_BUILD) $(BUILD)

# The sources' layout and the direction of their includes, checked before anything is built.
check-sources: test-deps
	@bash scripts/check-format.sh
	@bash scripts/check-layers.sh

test: test-deps check-sources
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX) -DALGORITMI_TESTS=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DALGORITMI_TESTS=ON -DALGORITMI_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -LE 'e2e|package'
	@$(MAKE) --no-print-directory web-test

bench: test-deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DALGORITMI_TESTS=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	bash tests/e2e/run_benchmarks.sh $(BUILD)
	@JOBS=$(JOBS) bash scripts/build-web.sh $(BUILD) $(WEB_BUILD)
	ALGORITMI_NPM_MODULES=$(abspath $(WEB_BUILD))/npm/node_modules node tests/web/page_bench.mjs $(WEB_BUILD)

# Re-makes the golden screens in tests/goldens after an intended change of the pictures.
goldens: test-deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DALGORITMI_TESTS=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target remake_goldens
	$(BUILD)/tests/tools/remake_goldens

# The Debian package, built for /usr in a folder of its own: $(BUILD)/algoritmi_<version>_<arch>.deb.
deb: deps package-deps
	@rm -f $(BUILD)/algoritmi_*.deb
	@mkdir -p $(BUILD)
	@cp "$$(bash scripts/make-deb.sh $(BUILD)/package $(JOBS) | tail -n 1)" $(BUILD)/
	@ls $(BUILD)/algoritmi_*.deb

install: build
	cmake --install $(BUILD)

uninstall:
	@if [ -f $(BUILD)/install_manifest.txt ]; then xargs rm -fv < $(BUILD)/install_manifest.txt; else echo "nothing installed from $(BUILD)"; fi

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB_BUILD)
