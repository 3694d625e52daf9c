# Window areas: setPropertyCompleted to the left and right columns and the strips
# ready, and a fader-layer key press to the strips showing the new block.
add_executable(bench_areas ${CMAKE_CURRENT_LIST_DIR}/bench_areas.cpp)
target_link_libraries(bench_areas PRIVATE aurivox_app aurivox_data aurivox_resources Qt6::Quick Qt6::Test)
