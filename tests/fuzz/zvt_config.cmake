casino_fuzzer(fuzz_config ConfigFuzzer.cpp zvt)
