# The home strips' sends and pan in the running editor: a four-send page change,
# the all-sends switch, and a pan drag step to its next frame.
add_executable(bench_sendspan bench_sendspan.cpp)
target_link_libraries(bench_sendspan PRIVATE aurivox_app aurivox_data aurivox_resources Qt6::Quick Qt6::Test)
