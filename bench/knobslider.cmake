# Effect parameter tiles: building a page's row of eight, and one value change of all eight.
add_executable(bench_knobslider bench_knobslider.cpp)
target_link_libraries(bench_knobslider PRIVATE aurivox_resources aurivox_graph Qt6::Quick)
