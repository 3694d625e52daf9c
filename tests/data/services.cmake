# Power-supply alerts, error-report deletes, SD insertions, library actions,
# custom-layer names and tap tempo.
aurivox_test(tst_datamanager_services SOURCES tst_datamanager_services.cpp sentcapture.h setdatafixture.h
  LIBS aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Test)
# Stage-box preamps over Dante, their init flags and the line-level request.
aurivox_test(tst_datamanager_stagebox SOURCES tst_datamanager_stagebox.cpp sentcapture.h setdatafixture.h
  LIBS aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Test)
