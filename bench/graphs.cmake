# Dynamics curves: one scene-graph update of each curve item at 240 x 240.
add_executable(bench_graphs bench_graphs.cpp)
target_link_libraries(bench_graphs PRIVATE aurivox_graph Qt6::Quick)
