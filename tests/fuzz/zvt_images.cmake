# The toolkit's image loaders: PNG (with the pixel rules and a write/read round trip), JPEG,
# and the whole loader with the combined forms.
casino_fuzzer(fuzz_zvt_png ${CMAKE_SOURCE_DIR}/tests/zvt/gui/PngFuzzer.cpp zvt_gui)
casino_fuzzer(fuzz_zvt_jpeg ${CMAKE_SOURCE_DIR}/tests/zvt/platform/JpegFuzzer.cpp zvt_platform)
casino_fuzzer(fuzz_zvt_image ${CMAKE_SOURCE_DIR}/tests/zvt/gui/ImageFuzzer.cpp zvt_gui)
