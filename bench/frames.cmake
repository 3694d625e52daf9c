# The running editor to its next frame: screen switch to every view type, and the
# 100 ms meter tick on the busiest screens.
add_executable(bench_frames bench_frames.cpp)
target_link_libraries(bench_frames PRIVATE aurivox_app aurivox_data aurivox_view aurivox_resources Qt6::Quick Qt6::Test)
