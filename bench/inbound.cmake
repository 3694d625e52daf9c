# Inbound record walk: time per DID record of each kind, bare and inside the running editor.
add_executable(bench_inbound bench_inbound.cpp)
target_link_libraries(bench_inbound PRIVATE aurivox_data aurivox_app aurivox_resources Qt6::Quick Qt6::Test)
