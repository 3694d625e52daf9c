# The level library of the fader and send displays, and its generated tables.
aurivox_test(tst_wvutils SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_wvutils.cpp
  LIBS aurivox_resources Qt6::Qml Qt6::Test)
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME level_table_current
    COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/tools/make-level-table.py" --check)
endif()
