#include "hooks.h"

#include <QString>

#include "app/processobjects.h"
#include "app/zatta.h"
#include "app/zmaincallback.h"
#include "data/wvdatamanager.h"
#include "link/udpmachinelist.h"

void offlineCloseRequest()
{
    if (g_mainCallback)
        g_mainCallback->slot_terminating();
}

void emitGpioOutAssignChanged(int index)
{
    if (Zatta* zatta = Zatta::instance())
        Q_EMIT zatta->gpioOutAssignChanged(index);
}

void emitUserkeyAssignChanged(int index)
{
    if (Zatta* zatta = Zatta::instance())
        Q_EMIT zatta->userkeyAssignChanged(index);
}

bool isConsoleLinkOffline()
{
    return g_dataManager ? g_dataManager->isConsoleLinkOffline() : true;
}

void forwardUserKeyLedStatus(int address, int value)
{
    if (g_dataManager)
        g_dataManager->setInternalUserKeyLed(address, value);
}

void showDataManagerMessage(const QString& text)
{
    if (g_dataManager)
        g_dataManager->displayMessage(text);
}

void sendMachineListDebugMessage(const QString& file, const QString& func)
{
    if (g_machineList)
        g_machineList->sendDbgMsg(file, func);
}
