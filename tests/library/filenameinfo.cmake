# Entry numbers, tags and names read back from library and snapshot file names.
aurivox_test(tst_wvfilenameinfo SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_wvfilenameinfo.cpp LIBS aurivox_library Qt6::Test)
