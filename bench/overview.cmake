# Overview columns: creating the input column of a linked stage-box pair, and
# the terminal search over the 240 output ports after one router change.
add_executable(bench_overview ${CMAKE_CURRENT_LIST_DIR}/bench_overview.cpp)
target_link_libraries(bench_overview PRIVATE aurivox_model aurivox_did aurivox_view aurivox_viewmodels aurivox_graph
  aurivox_resources Qt6::Quick)
