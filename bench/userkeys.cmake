# User-key LEDs: the full refresh over 82 keys, and one offline remote-key press
# with the simulator's answers drained.
add_executable(bench_userkeys bench_userkeys.cpp)
target_link_libraries(bench_userkeys PRIVATE aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources)
