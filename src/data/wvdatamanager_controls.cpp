// Edit module, messages and debug hooks.
#include "wvdatamanager.h"

#include "app/hooks.h"

int WvDataManager::setEditModule(int screen, int chid)
{
    Q_UNUSED(screen)
    Q_UNUSED(chid)
    // No module pool yet: no module exists for any channel.
    return -1;
}

void WvDataManager::ulx_mainBooted()
{
    m_messageDisplayEnabled = true;
}

void WvDataManager::displayMessage(const QString& text)
{
    if (!m_messageDisplayEnabled)
        return;
    Q_EMIT sig_messageDisplay(QStringLiteral("V2.3.1 build 1937") + QStringLiteral("\n\n") + text);
}

void WvDataManager::sendDbgMsg(const QString& file, const QString& func, int line)
{
    Q_UNUSED(line)
    sendMachineListDebugMessage(file, func);
}
