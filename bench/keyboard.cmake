# Name keyboard: creation with its 91 icon cells and 68 pictures, and one
# on-screen key press up to the report it causes.
add_executable(bench_keyboard bench_keyboard.cpp)
target_link_libraries(bench_keyboard PRIVATE aurivox_graph aurivox_did aurivox_resources
  Qt6::Quick Qt6::QuickControls2 Qt6::Test)
