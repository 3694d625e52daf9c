# The effect parameter tile and its knob, the slider and toggle switches and the
# channel-edit buttons, on a stand-in page and window scope.
aurivox_quick_test(tst_controls QML_DIR ${CMAKE_CURRENT_LIST_DIR}/controls
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/controls/controlstypes.cpp LIBS Qt6::Quick aurivox_graph)
set_property(TEST tst_controls APPEND PROPERTY ENVIRONMENT "QT_QUICK_CONTROLS_STYLE=Basic")
