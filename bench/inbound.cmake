# Inbound record walk: time per DID record of module values and of text values.
add_executable(bench_inbound bench_inbound.cpp)
target_link_libraries(bench_inbound PRIVATE aurivox_data aurivox_app aurivox_resources)
