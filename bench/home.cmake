# The home screen in the running offline editor, per model: start to the pages'
# strip rows, a layer-key switch, and the meter tick on the home strips.
add_executable(bench_home bench_home.cpp)
target_link_libraries(bench_home PRIVATE aurivox_app aurivox_data aurivox_surface aurivox_resources Qt6::Quick Qt6::Test)
