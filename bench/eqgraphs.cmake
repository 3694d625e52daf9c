# EQ response curves: one update of the EQ screen's graph and of a small strip curve, and the table build.
add_executable(bench_eqgraphs bench_eqgraphs.cpp)
target_link_libraries(bench_eqgraphs PRIVATE aurivox_graph aurivox_app Qt6::Quick Qt6::Test)
