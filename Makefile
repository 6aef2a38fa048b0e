# Set-up and build entry points. Each target installs what is missing first,
# so they work on a fresh machine.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps run test bench clean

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

bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVANTRELXML_BENCHMARKS=ON
	cmake --build build/bench -j $(JOBS)
	./build/bench/bench/vantrelxml_bench

clean:
	rm -rf build
