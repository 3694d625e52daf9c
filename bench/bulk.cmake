# Bulk packets of an offline start, the layer rebuild on both models and a mix-pair link.
add_executable(bench_bulk bench_bulk.cpp)
target_link_libraries(bench_bulk PRIVATE aurivox_data aurivox_sim aurivox_app aurivox_resources)
