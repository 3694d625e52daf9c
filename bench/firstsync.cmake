# The offline first synchronisation of the 24-fader model: total time and time per applied record.
add_executable(bench_firstsync bench_firstsync.cpp)
target_link_libraries(bench_firstsync PRIVATE aurivox_data aurivox_sim aurivox_app aurivox_resources)
