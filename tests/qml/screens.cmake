# Console-screen host, screen loader, error table and the data manager's
# screen names and calls.
aurivox_test(tst_screenhost SOURCES tst_screenhost.cpp
  LIBS aurivox_data aurivox_app aurivox_graph aurivox_resources Qt6::Quick Qt6::QuickControls2 Qt6::Test)
target_compile_definitions(tst_screenhost PRIVATE CHEDIT_TEST_DIR="${CMAKE_CURRENT_LIST_DIR}/chedit")
aurivox_test(tst_screennames SOURCES tst_screennames.cpp
  LIBS aurivox_data aurivox_app aurivox_resources Qt6::Test)

# Every screen file of the view table has its placeholder (or its real screen).
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME screens_placeholders_current
    COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/tools/gen-placeholder-screens.py" --check)
endif()
