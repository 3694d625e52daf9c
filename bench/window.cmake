# Offline start: time from pressing an offline-editor button to the end of the
# initial load (the data manager's initialized), for each of the four models.
add_executable(bench_window bench_window.cpp)
target_link_libraries(bench_window PRIVATE aurivox_app aurivox_data aurivox_resources Qt6::Quick Qt6::Test)
