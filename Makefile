# Tavimo: `make run` installs what is missing, builds the app and its content and opens it;
# `make test` builds everything and runs every test.
BUILD   ?= build
CONTENT ?= $(BUILD)/content
TYPE    ?= RelWithDebInfo
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all setup configure build content run test test-sanitize bench clean

all: build

setup:
	@bash tools/setup/install-deps.sh

configure: setup
	@mkdir -p $(BUILD) && cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(TYPE) -DTAVIMO_CONTENT_DIR=$(abspath $(CONTENT)) $(CMAKE_FLAGS) > $(BUILD)/configure.log 2>&1 || (cat $(BUILD)/configure.log; exit 1)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

content: setup
	@bash tools/content/build.sh $(CONTENT)
	@for f in products links; do [ ! -f assets/$$f.json ] || install -m 644 -C assets/$$f.json $(CONTENT)/$$f.json; done

run: build content
	$(BUILD)/tavimo --assets $(CONTENT)

test: build content
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize:
	@$(MAKE) --no-print-directory test BUILD=build-sanitize TYPE=Debug CONTENT=$(CONTENT) \
		CMAKE_FLAGS="-DTAVIMO_SANITIZE=ON -DTAVIMO_BENCHMARKS=OFF"

bench: build
	@for b in $(BUILD)/bench/*_bench; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD) build-sanitize
