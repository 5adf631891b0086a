casino_fuzzer(fuzz_zvt_wave WaveFuzzer.cpp zvt_audio)
casino_fuzzer(fuzz_zvt_mp3 Mp3Fuzzer.cpp zvt_audio)
