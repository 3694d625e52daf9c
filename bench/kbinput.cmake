# The home entry panel in the running 24-fader editor: its creation when a home
# section is selected, and a typed pan from Enter to the bank and the strip's frame.
add_executable(bench_kbinput bench_kbinput.cpp)
target_link_libraries(bench_kbinput PRIVATE aurivox_app aurivox_data aurivox_surface aurivox_resources Qt6::Quick Qt6::Test)
