# The connection to a casino server: the local game server on pipes or a remote one over
# TCP and TLS, framing, queueing and dispatch of messages to the client's listeners.
add_library(zvt_net STATIC
  ${CMAKE_CURRENT_LIST_DIR}/FrameReceiver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MMSListener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MMSManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SendQueue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SocketErrorText.cpp
)
target_include_directories(zvt_net PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(zvt_net PUBLIC zvt zvt_platform protocol)

# The heads-up displays and the balance model behind them.
add_library(zvt_hud STATIC
  ${CMAKE_CURRENT_LIST_DIR}/BalanceModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HUD.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HUDConsole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HUDManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MachineGameHUD.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TableGameHUD.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinkOpener.cpp
)
target_include_directories(zvt_hud PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(zvt_hud PUBLIC zvt_gui zvt_net)
