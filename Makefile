# The two everyday commands are `make run` and `make test`; both install
# whatever Debian packages are missing first.
JOBS ?= $(shell nproc)
# Tests that start servers and displays of their own run eight at a time.
TEST_JOBS ?= 8
FUZZ_SECONDS ?= 60
STATS_FUZZ_SECONDS ?= 30

.PHONY: run test deb sanitize bench fuzz deps clean

deps:
	@scripts/install-deps

# The program alone, with its audio module, configured without the tests;
# `make test` builds them.
run: deps
	cmake --preset default -DBUILD_TESTING=OFF >/dev/null
	cmake --build --preset default -j$(JOBS) --target tarvel
	./build/app/tarvel

test: deps
	cmake --preset default >/dev/null
	cmake --build --preset default -j$(JOBS)
	cd build && QT_QPA_PLATFORM=offscreen ctest -j$(TEST_JOBS) --output-on-failure

# The Debian package, build-deb/tarvel_<version>_<arch>.deb, from a build
# of its own with Debian's flags.
deb: deps
	JOBS=$(JOBS) package/build-deb build-deb

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer,
# stopping at the first report. Allocations keep their whole stack, through
# the system's libraries too, so that a suppression names the function that
# leaks.
sanitize: deps
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j$(JOBS)
	cd build-sanitize && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:fast_unwind_on_malloc=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest -j$(TEST_JOBS) --output-on-failure

bench: deps
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j$(JOBS) --target record_bench timer_bench stats_bench startup
	./build-bench/bench/record_bench
	QT_QPA_PLATFORM=offscreen ./build-bench/bench/timer_bench
	./build-bench/bench/stats_bench
	./build-bench/bench/startup

# The player-file reader under libFuzzer for FUZZ_SECONDS seconds, then the
# graphs painted from such files for STATS_FUZZ_SECONDS.
fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j$(JOBS)
	mkdir -p build-fuzz/corpus && cp fuzz/corpus/* build-fuzz/corpus/
	./build-fuzz/fuzz/player_file_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	  -rss_limit_mb=2048 -print_final_stats=1 build-fuzz/corpus
	mkdir -p build-fuzz/stats_corpus && cp fuzz/stats_corpus/* build-fuzz/stats_corpus/
	./build-fuzz/fuzz/stats_paint_fuzz -max_total_time=$(STATS_FUZZ_SECONDS) -timeout=10 \
	  -max_len=65536 -rss_limit_mb=2048 -print_final_stats=1 build-fuzz/stats_corpus

clean:
	rm -rf build build-deb build-sanitize build-bench build-fuzz
