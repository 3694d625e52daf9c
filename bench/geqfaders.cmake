# GEQ fader control on the 24-fader model: a batch of 24 fader moves to band
# writes, all fader positions sent, and FLAT ALL, with the writes each sends.
add_executable(bench_geqfaders bench_geqfaders.cpp)
target_link_libraries(bench_geqfaders PRIVATE aurivox_data aurivox_viewmodels aurivox_view aurivox_surface aurivox_app aurivox_resources)
