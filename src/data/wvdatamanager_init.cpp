// Model initialisation: runs at the end of construction and on every model change.
#include "wvdatamanager.h"

#include <QDebug>

#include "app/processobjects.h"
#include "app/zmaincallback.h"

void WvDataManager::init()
{
    initViewFramework();

    if (g_mainCallback && g_mainCallback->zeroStep)
        g_mainCallback->zeroStep();
    else
        qDebug() << "call_func_zero" << "ERROR : function is nullptr";
    Q_EMIT parameterCompleted();
}
