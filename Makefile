# SPDX-License-Identifier: MIT
# Set-up and build entry points. Each target installs what is missing first,
# so they work on a fresh machine. The builds are the presets of
# CMakePresets.json (`cmake --preset test` and so on work without make too).
# Build jobs: the cores available, but at most 8, since the machine may be
# shared (JOBS=N overrides it).
JOBS ?= $(shell n=$$(nproc 2>/dev/null || echo 2); [ "$$n" -gt 8 ] && n=8; echo $$n)

.PHONY: deps run test bench fuzz tsan docs tidy format-check format clean dotnet-package windows

deps:
	bash scripts/install-deps

run: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	./build/release/tools/vantrelxml validate examples/pump-station.xml
	./build/release/tools/vantrelxml show examples/pump-station.xml

test: deps
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS) --progress

# BENCH_ARGS: flags for the benchmark program, e.g. BENCH_ARGS=--quick or
# BENCH_ARGS=--benchmark_filter=load (see docs/performance.md).
bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	./build/bench/bench/vantrelxml_bench $(BENCH_ARGS)

# Every fuzz target at once, FUZZ_SECONDS each (clang and libFuzzer).
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	bash fuzz/run.sh build/fuzz $(FUZZ_SECONDS)

# The threads test under ThreadSanitizer.
tsan: deps
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan

# The HTML reference of the public header, build/docs/html/index.html; any
# Doxygen warning (an undocumented method, a broken command) fails it. It
# writes nothing outside build/docs.
docs:
	bash scripts/install-deps --no-locale
	python3 scripts/gen-doc-pages.py . build/docs/generated/pages
	python3 scripts/gen-c-docs.py . build/docs/generated/vantrelxml_c.dox
	doxygen docs/api/Doxyfile

# clang-tidy (.clang-tidy) over the test build's files; builds it first so
# generated sources exist.
tidy: deps
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	bash scripts/tidy build/test

# Whether every C++ file is formatted as .clang-format says; `make format`
# formats them. Also whether every source file names its licence
# (scripts/spdx-heads adds the line where it is missing).
format-check: deps
	bash scripts/format-check
	python3 scripts/spdx-heads --check

format: deps
	bash scripts/format-check --fix

# The NuGet package of the .NET binding, build/dotnet/Vantrel.Xml.<version>.nupkg,
# from the release build (and the Windows builds when they are installed).
dotnet-package: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	python3 scripts/dotnet-package.py build/release build/dotnet

# Both Windows builds (x86 and x64 DLL, tool and tests, cross-built with
# MinGW-w64), every test of each under Wine, and the installs in
# build/windows-x86/install and build/windows-x64/install (docs/windows.md).
windows: deps
	bash scripts/windows $(JOBS)

clean:
	rm -rf build
