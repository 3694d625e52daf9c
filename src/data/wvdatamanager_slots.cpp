// Members of the method table whose behaviour lives on this side: the fader
// handler for QML, the meter arrays handed over by the DSP application, and the
// small request-side members the inbound rows call.
#include "wvdatamanager.h"

#include <QDateTime>

#include "data/didreadings.h"
#include "settings/wvuserdefinedcontrols.h"
#include "surface/wvfaderhandler.h"
#include "surface/wvkeyhandler.h"

QObject* WvDataManager::appFaderMode()
{
    return m_faderHandler;
}

// Nothing calls it; kept for the screens that still name it.
void WvDataManager::slot_checkDid_timeout()
{
}

void WvDataManager::updateDispDataMeterPacket1FromDspApp(QByteArray* data)
{
    if (!data)
        return;
    updateDispDataMeterPacket1(*data);
    delete data;
}

void WvDataManager::updateDispDataMeterPacket2FromDspApp(QByteArray* data)
{
    if (!data)
        return;
    updateDispDataMeterPacket2(*data);
    delete data;
}

void WvDataManager::updateChEditMeterFromDspApp(QByteArray* data)
{
    if (!data)
        return;
    updateChEditMeter(*data);
    delete data;
}

void WvDataManager::updateAutoMixerMeterFromDspApp(QByteArray* data)
{
    if (!data)
        return;
    updateAutoMixerMeter(*data);
    delete data;
}

int WvDataManager::setKeyLock(int index, bool lock)
{
    if (!m_keyHandler)
        return -1;
    const QList<bool> locks = m_keyHandler->keyLock();
    if (!DidReading::indexIn(index, locks.size()))
        return -1;
    QByteArray setup(locks.size(), '\0');
    for (int i = 0; i < locks.size(); ++i)
        setup[i] = char(i == index ? lock : locks.at(i));
    m_keyHandler->setKeyLockSetup(setup);
    Q_EMIT keyLockChanged(keyLock());
    return 0;
}

void WvDataManager::markConnectionStart()
{
    m_connectStartMs = QDateTime::currentMSecsSinceEpoch();
    m_firstSyncRequestsSent = false;
}
