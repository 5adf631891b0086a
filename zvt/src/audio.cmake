# The client's sound: the mixer and its thread, the decoders (PCM and IMA ADPCM WAVE, MP3
# through libmpg123, NOG), sounds, random sounds and the sound manager with its music stack.
# The output device comes from platform/ (AudioOutput).
find_package(PkgConfig REQUIRED)
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET GLOBAL libmpg123)
find_package(Threads REQUIRED)

add_library(zvt_audio STATIC
  ${CMAKE_CURRENT_LIST_DIR}/AudioFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioMixer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioSourceFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlSoundBank.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImaAdpcmDecoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Mp3Decoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Mp3Stream.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NogSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PcmWaveDecoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RandomSound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Voice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaveHeader.cpp
)
target_include_directories(zvt_audio PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(zvt_audio PUBLIC zvt zvt_gui zvt_nog zvt_platform Threads::Threads PRIVATE PkgConfig::MPG123)
