# The overview's insert, delay, FX, bus and fader columns, the DCA and
# mute-group rows and the sends column on the real components, with a stand-in
# window scope and manager and real module, DCA and automatic-mixer objects.
aurivox_test(tst_overviewcols SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_overviewcols.cpp
  LIBS aurivox_data aurivox_app aurivox_graph aurivox_resources Qt6::QuickTest Qt6::Quick
  QML_DIR "${CMAKE_CURRENT_LIST_DIR}/overviewcols")
