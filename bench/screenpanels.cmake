# The send/pan entry panel in the running 24-fader editor: the panel's creation
# per view change, and the fields whose text one send change rewrites.
add_executable(bench_screenpanels bench_screenpanels.cpp)
target_link_libraries(bench_screenpanels PRIVATE aurivox_app aurivox_data aurivox_view aurivox_resources Qt6::Quick Qt6::Test)
