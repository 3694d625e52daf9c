# The whole-module copy controller's state and family rules.
aurivox_test(tst_overviewcopy SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_overviewcopy.cpp
  LIBS aurivox_copy Qt6::Test Qt6::Gui)
