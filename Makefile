# Thin wrappers for developers around the README's two commands, scripts/run.sh and
# scripts/test.sh, which need no make; JOBS caps the build's parallel jobs.
#   make run [ARGS='...']   builds the app and its content pack in build/ci, then starts it;
#                           the build talks on standard error, so standard output is the app's
#   make test               builds everything in build/ci and runs every test (warnings are errors)
#   make test-asan          the same tests under the address and undefined-behaviour sanitizers
#   make fuzz [FUZZ_SECONDS=30]  builds the fuzz targets with clang and runs each that long
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
ARGS ?=
FUZZ_SECONDS ?= 30
# The make that CMake's build runs would otherwise announce every directory it enters.
MAKEFLAGS += --no-print-directory

.PHONY: run test test-asan fuzz deps build-asan screenshots format clean

deps:
	@bash scripts/setup-deps.sh

run:
	@JOBS=$(JOBS) bash scripts/run.sh $(ARGS)

test:
	@JOBS=$(JOBS) bash scripts/test.sh

build-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

test-asan: build-asan
	@ctest --preset asan

fuzz:
	@bash scripts/setup-deps.sh --fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@bash scripts/run-fuzz.sh build/fuzz $(FUZZ_SECONDS)

screenshots:
	@JOBS=$(JOBS) bash scripts/build.sh orvanta content_pack
	@bash scripts/screenshots.sh build/ci

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf build
