# Model initialisation of the 24-fader model: objects, wiring, first reads queued.
add_executable(bench_init bench_init.cpp)
target_link_libraries(bench_init PRIVATE aurivox_data aurivox_app aurivox_resources Qt6::Test)
