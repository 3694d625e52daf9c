# DCA spill with every channel in one DCA, a bus made fixed over all sources and
# the sends-area rebuild, on the 24-fader model.
add_executable(bench_busmodes bench_busmodes.cpp)
target_link_libraries(bench_busmodes PRIVATE aurivox_data aurivox_app aurivox_resources)
