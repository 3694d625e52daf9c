# The fader strips, their buttons, icons and the drag assist, on the real
# components with a stand-in window scope and a recording manager.
aurivox_test(tst_strips SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_strips.cpp
  LIBS aurivox_app aurivox_resources Qt6::QuickTest Qt6::Quick
  QML_DIR "${CMAKE_CURRENT_LIST_DIR}/strips")
