#include "did/firmwareparams.h"

#include "did/firmwareparams_gen.inc"
