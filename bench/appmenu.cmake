# The application menu and its custom-layer-name dialog: first and later openings.
add_executable(bench_appmenu bench_appmenu.cpp)
target_link_libraries(bench_appmenu PRIVATE aurivox_app aurivox_data aurivox_resources Qt6::Quick Qt6::Test)
