# Offline simulator: answering a read of every DID the bank holds, per model.
add_executable(bench_sim bench_sim.cpp)
target_link_libraries(bench_sim PRIVATE aurivox_sim aurivox_did aurivox_app aurivox_resources)
