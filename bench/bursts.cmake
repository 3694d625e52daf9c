# Offline start bursts: read messages sent and the time until the simulator has
# answered the channel and system-settings bursts, per model.
add_executable(bench_bursts bench_bursts.cpp)
target_link_libraries(bench_bursts PRIVATE aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources)
