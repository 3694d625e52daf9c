# The channel-edit frame in the running editor: the frame opened, tab switches of
# a CH and a MIX, channel steps and a copy-state change under the open menu.
add_executable(bench_chedit bench_chedit.cpp)
target_link_libraries(bench_chedit PRIVATE aurivox_app aurivox_data aurivox_view aurivox_copy aurivox_resources
  Qt6::Quick Qt6::Test)
