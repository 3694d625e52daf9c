# Power alerts against a full error history and stage-box gain steps: time per
# supply change and per gain step.
add_executable(bench_powerstagebox bench_powerstagebox.cpp)
target_link_libraries(bench_powerstagebox PRIVATE aurivox_data aurivox_app aurivox_resources)
