# The fader overlays and the sends-on-fader page in the running 24-fader editor:
# creating each overlay, the relayout when the key-input area shows or hides,
# creating the page and one meter update of its 24 cells.
add_executable(bench_overlays bench_overlays.cpp)
target_link_libraries(bench_overlays PRIVATE aurivox_app aurivox_data aurivox_surface aurivox_resources Qt6::Quick Qt6::Test)
