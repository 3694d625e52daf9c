# The home view model's send and pan turns and the send reset.
aurivox_test(tst_mainviewmodel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mainviewmodel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/viewfixture.h LIBS ${_view_libs})
