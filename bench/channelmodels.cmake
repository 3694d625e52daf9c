# Analyser sections decoded and applied; one overview LED rebuild; encoder turns on the overview and home view models.
add_executable(bench_channelmodels bench_channelmodels.cpp)
target_link_libraries(bench_channelmodels PRIVATE aurivox_data aurivox_viewmodels aurivox_view aurivox_surface aurivox_app aurivox_resources)
