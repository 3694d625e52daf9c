#include "data/datadebugcategory.h"

Q_LOGGING_CATEGORY(dataCategory, "data")
Q_LOGGING_CATEGORY(dataDebugCategory, "data.debug")
Q_LOGGING_CATEGORY(wvnetCategory, "wvnet")
