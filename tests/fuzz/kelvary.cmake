# The game server's message handling: the dispatcher and every game module, in process. Only
# the server's libraries are built here, not the program.
add_subdirectory(${CMAKE_SOURCE_DIR}/server ${CMAKE_BINARY_DIR}/server EXCLUDE_FROM_ALL)
casino_fuzzer(fuzz_casino CasinoFuzzer.cpp kelvary_casino)
target_sources(fuzz_casino PRIVATE CasinoFuzzInput.cpp)

# Writes that fuzzer's kept corpus from real rounds of every game:
#   build/fuzz/fuzz-tools/casino_fuzz_seeds tests/fuzz/corpus/casino
add_executable(casino_fuzz_seeds CasinoSeeds.cpp CasinoFuzzInput.cpp)
target_link_libraries(casino_fuzz_seeds PRIVATE kelvary_casino)
target_link_options(casino_fuzz_seeds PRIVATE -fsanitize=address,undefined)
set_target_properties(casino_fuzz_seeds PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz-tools)
