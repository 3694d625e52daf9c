# The entry panels, their value field, keypad and channel bar on the real files,
# with a stand-in window scope and manager and real module objects.
aurivox_test(tst_kbinput SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_kbinput.cpp
  LIBS aurivox_viewmodels aurivox_data aurivox_app aurivox_resources Qt6::QuickTest Qt6::Quick
  QML_DIR "${CMAKE_CURRENT_LIST_DIR}/kbinput")
