# The main menu and its game catalogue.
target_sources(tabrina_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CategoryPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DownloadProgress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameMenuHost.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameCatalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameEntryControls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuModule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PackageNotice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SavedRound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdatePackages.cpp
)
