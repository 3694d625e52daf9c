# External Dante devices: the discovery burst of 256 devices (four mounted) with
# the reads it queues, time per burst.
add_executable(bench_dante bench_dante.cpp)
target_link_libraries(bench_dante PRIVATE aurivox_data aurivox_app aurivox_resources)
