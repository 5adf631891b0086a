# The login screen and the options dialog.
target_sources(tabrina_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Login.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoginLinks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OptionsFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RememberedLogin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpeedFactors.cpp
)
# The update check before each connection and "setup.dat" for the installer code; the card
# speed and the sound volumes that the options set.
target_link_libraries(tabrina_shell PUBLIC client_update zvt_cards zvt_audio)
