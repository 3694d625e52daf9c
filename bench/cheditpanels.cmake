# The channel-edit entry panels in the running 24-fader editor: each panel from
# the view change to its next frame, and a typed EQ gain from Enter to the bank.
add_executable(bench_cheditpanels bench_cheditpanels.cpp)
target_link_libraries(bench_cheditpanels PRIVATE aurivox_app aurivox_data aurivox_surface aurivox_resources
  Qt6::Quick Qt6::Test)
