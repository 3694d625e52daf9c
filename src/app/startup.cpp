#include "startup.h"

int runApplication(int& argc, char** argv, const QUrl& mainUrl)
{
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    Q_UNUSED(mainUrl)
    return 0;
}
