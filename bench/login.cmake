# Login to a console that cannot be reached: the longest gap between two
# event-loop turns while the attempt runs (how long the window stands still).
if(TARGET aurivox_testsupport)
  add_executable(bench_login ${CMAKE_CURRENT_LIST_DIR}/bench_login.cpp)
  target_link_libraries(bench_login PRIVATE aurivox_link aurivox_app aurivox_testsupport)
endif()
