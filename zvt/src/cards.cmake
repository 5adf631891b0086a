# The pseudo-3D card world with its dealer, and the chip stacks and coin bar of the tables.
add_library(zvt_cards STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ChipStack.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoinBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Dealer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlacedChipStack.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuadRasterizer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ThreeDeeComponent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ThreeDeeImage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ThreeDeeShadedAlphaImage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ThreeDeeTransform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ThreeDeeTrig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ThreeDeeTween.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ThreeDeeViewpoint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ThreeDeeWorld.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToggleGroup.cpp
)
target_include_directories(zvt_cards PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(zvt_cards PUBLIC zvt_gui zvt_audio)
