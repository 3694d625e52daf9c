# The level library of the fader and send displays, and its generated tables.
aurivox_test(tst_wvutils SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_wvutils.cpp
  LIBS aurivox_resources Qt6::Qml Qt6::Test)
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME level_table_current
    COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/tools/make-level-table.py" --check)
endif()
# Meters, plates, knobs, dialogs, balloons and the storage list, from the resources.
aurivox_quick_test(tst_widgets QML_DIR ${CMAKE_CURRENT_LIST_DIR}/widgets LIBS Qt6::Quick)
set_property(TEST tst_widgets APPEND PROPERTY ENVIRONMENT "QT_QUICK_CONTROLS_STYLE=Basic")
# The review sheet of these widgets, grabbed by window_screenshots (tools/make-screenshots.sh).
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/window_screenshots.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  AURIVOX_REVIEW_SHEET="${CMAKE_CURRENT_LIST_DIR}/review/ReviewSheet.qml")
