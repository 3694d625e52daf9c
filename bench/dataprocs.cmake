# Special-DID processors: resending every special DID of the 24-fader model through
# apply, as a module paste or undo does.
add_executable(bench_dataprocs bench_dataprocs.cpp)
target_link_libraries(bench_dataprocs PRIVATE aurivox_data aurivox_model aurivox_app aurivox_resources)
