# The update manager: manifest, package archives and the worker that talks to the download server.
find_package(ZLIB REQUIRED)

add_library(client_update STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CasinoIniFilter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Manifest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ManifestArchive.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PackageStaging.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SafeFileName.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SetupFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarArchiveReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateBudget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateNotificationQueue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateWorker.cpp
)
target_include_directories(client_update PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(client_update PUBLIC zvt zvt_gui zvt_platform Threads::Threads PRIVATE ZLIB::ZLIB)
