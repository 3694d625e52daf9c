# Home strips' input sections and thumbnails: building a 24-fader page's worth,
# one gain change reaching the digit pictures, one de-esser curve threshold step.
add_executable(bench_minigraphs bench_minigraphs.cpp)
target_link_libraries(bench_minigraphs PRIVATE aurivox_data aurivox_app aurivox_graph aurivox_resources Qt6::Quick)
