# The two commands of the README. Both install what is missing first (a fast no-op on a
# ready machine), then build with CMake. On a machine without make, scripts/setup-deps.sh
# comes first.
#   make run [ARGS='...']   builds the app and its content pack, then starts it; the build
#                           talks on standard error, so standard output is the app's alone
#   make test               builds and runs every test (warnings are errors)
#   make fuzz [FUZZ_SECONDS=30]  builds the fuzz targets with clang and runs each that long
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
ARGS ?=
FUZZ_SECONDS ?= 30
# The make that CMake's build runs would otherwise announce every directory it enters.
MAKEFLAGS += --no-print-directory

.PHONY: run test test-asan fuzz deps build-dev build-ci build-asan screenshots format clean

deps:
	@bash scripts/setup-deps.sh

build-dev: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS) --target orvanta content_pack >&2

build-ci: deps
	@cmake --preset ci >/dev/null
	@cmake --build --preset ci -j $(JOBS)

build-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

run: build-dev
	@./build/dev/orvanta $(ARGS)

test: build-ci
	@ctest --preset ci

test-asan: build-asan
	@ctest --preset asan

fuzz:
	@bash scripts/setup-deps.sh --fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@bash scripts/run-fuzz.sh build/fuzz $(FUZZ_SECONDS)

screenshots: build-dev
	@bash scripts/screenshots.sh build/dev

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf build
