# Tavimo: `make run` installs what is missing, builds the app and its content and opens it;
# `make test` builds everything and runs every test; `make install` and `make package` put it on
# a desktop (PREFIX, default /usr/local, and DESTDIR as usual) or into a .deb.
BUILD   ?= build
CONTENT ?= $(BUILD)/content
TYPE    ?= RelWithDebInfo
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=
PREFIX  ?=

WEB     ?= build-web
# Debian's Emscripten finds its JavaScript tools (acorn) among Debian's Node.js modules.
EMSDK_ENV = NODE_PATH=/usr/share/nodejs

.PHONY: all setup configure build content run test test-sanitize bench install package web test-web clean

all: build

setup:
	@bash tools/setup/install-deps.sh

configure: setup
	@mkdir -p $(BUILD) && cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(TYPE) -DTAVIMO_CONTENT_DIR=$(abspath $(CONTENT)) $(CMAKE_FLAGS) > $(BUILD)/configure.log 2>&1 || (cat $(BUILD)/configure.log; exit 1)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

content: setup
	@bash tools/content/build.sh $(CONTENT)

run: build content
	$(BUILD)/tavimo --assets $(CONTENT)

test: build content
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize:
	@$(MAKE) --no-print-directory test BUILD=build-sanitize TYPE=Debug CONTENT=$(CONTENT) \
		CMAKE_FLAGS="-DTAVIMO_SANITIZE=ON -DTAVIMO_BENCHMARKS=OFF"

# Installs with sudo when the destination is not writable (and no DESTDIR is given).
install: build content
	@prefix="$(or $(PREFIX),$$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' $(BUILD)/CMakeCache.txt))"; \
	probe="$(DESTDIR)$$prefix"; while [ ! -e "$$probe" ]; do probe="$$(dirname "$$probe")"; done; \
	as_root=""; [ -w "$$probe" ] || as_root=sudo; \
	$$as_root env DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$$prefix"

# The Debian package, in $(BUILD): tavimo_<version>_<architecture>.deb.
package: build content
	@cd $(BUILD) && cpack -G DEB > cpack.log 2>&1 || (cat cpack.log; exit 1)
	@ls $(BUILD)/tavimo_*.deb

bench: build
	@for b in $(BUILD)/bench/*_bench; do [ -x "$$b" ] && "$$b"; done

# The browser page in $(WEB)/page (Emscripten, no network): serve that folder over http(s).
web: build content
	@$(BUILD)/tools/web/tavimo-web-content $(CONTENT) > $(BUILD)/web-content.txt 2> $(BUILD)/web-content.log \
		|| (cat $(BUILD)/web-content.log; exit 1)
	@mkdir -p $(WEB) && $(EMSDK_ENV) emcmake cmake -S . -B $(WEB) -G Ninja -DCMAKE_BUILD_TYPE=Release \
		-DTAVIMO_CONTENT_DIR=$(abspath $(CONTENT)) -DTAVIMO_WEB_CONTENT_LIST=$(abspath $(BUILD))/web-content.txt \
		> $(WEB)/configure.log 2>&1 || (cat $(WEB)/configure.log; exit 1)
	@$(EMSDK_ENV) cmake --build $(WEB) -j $(JOBS)

# The page in Chromium (tests/web): play it by touch and mouse, portrait and landscape.
test-web: web
	@bash tests/web/run.sh $(WEB)/page

clean:
	rm -rf $(BUILD) build-sanitize $(WEB)
