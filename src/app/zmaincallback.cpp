#include "zmaincallback.h"

#include <QDebug>

#include "app/processobjects.h"
#include "data/wvdatamanager.h"

ZMainCallback::ZMainCallback(QObject* parent)
    : QObject(parent)
{
}

ZMainCallback::~ZMainCallback() = default;

void ZMainCallback::completed_wvmain()
{
    if (!completionStep) {
        qDebug() << "completed_wvmain" << "ERROR";
        return;
    }
    completionStep();
}

void ZMainCallback::slot_terminating()
{
    if (!terminateStep) {
        qDebug() << "call_terminating" << "ERROR : function is nullptr";
        return;
    }
    qDebug() << "void ZMainCallback::slot_terminating()" << 12;
    terminateStep();
}

int ZMainCallback::userKeyFunctionKind(int code)
{
    return g_dataManager ? g_dataManager->keyFuncFromConsoleCode(code) : 0;
}

int ZMainCallback::gpioOutFunctionKind(int code)
{
    return g_dataManager ? g_dataManager->gpioOutFuncFromConsoleCode(code) : 0;
}
