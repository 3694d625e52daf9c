# Simulated console reactions: monitor-mute check, bank-hook pass, DCA mute chain.
add_executable(bench_simconsole bench_simconsole.cpp)
target_link_libraries(bench_simconsole PRIVATE aurivox_sim aurivox_model aurivox_names aurivox_did aurivox_app
  aurivox_resources)
