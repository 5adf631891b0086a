casino_fuzzer(fuzz_nog NogFuzzer.cpp zvt_nog)
