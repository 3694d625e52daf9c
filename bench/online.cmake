# Online start: login to the end of the first synchronisation against the scripted
# console on loopback, and the application's turnaround per answer.
if(TARGET aurivox_testsupport)
  add_executable(bench_online ${CMAKE_CURRENT_LIST_DIR}/bench_online.cpp)
  target_link_libraries(bench_online PRIVATE aurivox_app aurivox_data aurivox_link aurivox_resources
    aurivox_testsupport Qt6::Quick Qt6::Test)
endif()
