# The overview tab: redraw after a DELAY POINT change and after a channel step,
# and the memory of one page.
add_executable(bench_overviewtab ${CMAKE_CURRENT_LIST_DIR}/bench_overviewtab.cpp)
target_link_libraries(bench_overviewtab PRIVATE aurivox_app aurivox_data aurivox_resources Qt6::Quick Qt6::Test)
