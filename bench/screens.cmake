# Console-screen host: creation with 21 home pages, and one screen change.
add_executable(bench_screens bench_screens.cpp)
target_link_libraries(bench_screens PRIVATE aurivox_data aurivox_app aurivox_resources
  Qt6::Quick Qt6::QuickControls2 Qt6::Test)
