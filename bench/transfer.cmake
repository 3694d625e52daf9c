# Transfer layer: CRC-16 throughput, chunk-image search, a 64 KB library recall.
add_executable(bench_transfer bench_transfer.cpp)
target_link_libraries(bench_transfer PRIVATE aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources
  benchmark::benchmark)
