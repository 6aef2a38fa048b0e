# Set-up and build entry points. Each target installs what is missing first,
# so they work on a fresh machine.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps run test bench fuzz tsan clean

deps:
	bash scripts/install-deps

run: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build build/release -j $(JOBS)
	./build/release/tools/vantrelxml validate examples/pump-station.xml
	./build/release/tools/vantrelxml show examples/pump-station.xml

test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DVANTRELXML_SANITIZE=ON -DBUILD_TESTING=ON
	cmake --build build/test -j $(JOBS)
	ctest --test-dir build/test --output-on-failure -j $(JOBS)

# BENCH_ARGS: flags for the benchmark program, e.g. BENCH_ARGS=--quick or
# BENCH_ARGS=--benchmark_filter=load (see docs/performance.md).
bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVANTRELXML_BENCHMARKS=ON
	cmake --build build/bench -j $(JOBS)
	./build/bench/bench/vantrelxml_bench $(BENCH_ARGS)

# Every fuzz target at once, FUZZ_SECONDS each (clang and libFuzzer).
FUZZ_SECONDS ?= 60
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -DVANTRELXML_FUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build/fuzz -j $(JOBS) --target fuzz_targets
	bash fuzz/run.sh build/fuzz $(FUZZ_SECONDS)

# The threads test under ThreadSanitizer.
tsan: deps
	cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTRELXML_TSAN=ON -DBUILD_TESTING=ON
	cmake --build build/tsan -j $(JOBS) --target vantrelxml_threads_test
	ctest --test-dir build/tsan -R '^threads$$' --output-on-failure

clean:
	rm -rf build
