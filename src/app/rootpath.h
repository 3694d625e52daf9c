#pragma once

#include <QString>

// The user's root folder: Documents + "/Vantrel/AurivoxControl/root/" (ends with "/").
QString aurivoxRootFolder();
