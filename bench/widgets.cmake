# Display widgets: one meter tick over 48 meters, and the load of the level library.
add_executable(bench_widgets bench_widgets.cpp)
target_link_libraries(bench_widgets PRIVATE aurivox_resources Qt6::Quick)
