# The overview's fader column and DCA row on a stand-in scope: text refreshes
# while the fader moves every 10 ms, and the DCA row after a DCA change.
add_executable(bench_overviewcols bench_overviewcols.cpp)
target_link_libraries(bench_overviewcols PRIVATE aurivox_app aurivox_model aurivox_names aurivox_resources
  Qt6::Quick)
