# The fader strips in the running editor: creating the row, rebinding it after a
# layer change, and a knob move to the module's faderLevelChanged.
add_executable(bench_strips bench_strips.cpp)
target_link_libraries(bench_strips PRIVATE aurivox_app aurivox_data aurivox_resources Qt6::Quick Qt6::Test)
