# Snapshot reader: parse time of each model's snapshot template beside making it.
add_executable(bench_riffparse bench_riffparse.cpp)
target_link_libraries(bench_riffparse PRIVATE aurivox_sysdata aurivox_data aurivox_sim aurivox_app aurivox_resources)
