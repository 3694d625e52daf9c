# setData's families: one connection's console-state burst (port names, user-key
# LEDs, talkback targets): time per burst and per record.
add_executable(bench_setdata bench_setdata.cpp)
target_link_libraries(bench_setdata PRIVATE aurivox_data aurivox_app aurivox_resources)
