# Meter relays of the five-packet form and a burst of select presses.
add_executable(bench_keys bench_keys.cpp)
target_link_libraries(bench_keys PRIVATE aurivox_data aurivox_app aurivox_resources)
