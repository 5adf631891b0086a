# The toolkit's graphics: fonts and text, bitmaps and image loading, the component model with
# its events, and the frame. Everything below it that touches SDL, FreeType, libpng or libjpeg
# is in platform/ (the zvt_platform library).
add_library(zvt_gui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Animation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimationGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimationSpeed.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Bitmap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoxContainer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ButtonBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Component.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompoundBitmap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Container.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlSound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlSoundPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DirtyRectangle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Dither.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EasingCurve.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventLink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Fade.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageCache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageDecoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputRouter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InvisibleButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Line.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Motion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NullParent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PixelConverter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PngConversion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PolygonRegion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RootPane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Scrollbar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TabGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Transitions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrueTypeNames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnicodeText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZContainer.cpp
)
target_include_directories(zvt_gui PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(zvt_gui PUBLIC zvt zvt_platform)
