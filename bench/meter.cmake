# Meter packet decode: 10,000 full packets alternating two level patterns, and the 100 ms tick.
add_executable(bench_meter bench_meter.cpp)
target_link_libraries(bench_meter PRIVATE aurivox_data aurivox_app aurivox_resources)
