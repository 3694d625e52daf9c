# The automatic-mixer model's group look-ups and who may join it.
aurivox_test(tst_kvautomixer SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_kvautomixer.cpp
  LIBS aurivox_names Qt6::Test Qt6::Gui)
