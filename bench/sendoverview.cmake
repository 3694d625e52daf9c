# Send overview: Set All on a level column, paste and undo of the pre/post column.
add_executable(bench_sendoverview bench_sendoverview.cpp)
target_link_libraries(bench_sendoverview PRIVATE aurivox_viewmodels aurivox_view aurivox_data aurivox_app
  aurivox_link aurivox_resources)
