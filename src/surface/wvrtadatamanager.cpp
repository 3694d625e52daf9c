#include "wvrtadatamanager.h"

#include <QCoreApplication>

#include "app/processobjects.h"
#include "surface/kvrtareceiver.h"
#include "surface/wvrtadata.h"

WvRtaDataManager::WvRtaDataManager(QObject* parent)
    : QObject(parent)
    , m_receiver(new KvRtaReceiver)
{
    for (int i = 0; i < 6; ++i)
        m_rtaData.append(new WvRtaData(this));
}

WvRtaDataManager::~WvRtaDataManager()
{
    // While the application terminates the QML items may still reference the
    // receiver; it then goes with the application object, after the engine.
    if (!isTerminating) {
        delete m_receiver;
    } else if (QCoreApplication* app = QCoreApplication::instance()) {
        m_receiver->stopUpdateTimerIfActive();
        m_receiver->setParent(app);
    }
}

void WvRtaDataManager::setRtaSelect(int value)
{
    if (m_rtaSelect == value)
        return;
    m_rtaSelect = value;
    Q_EMIT rtaSelectChanged();
}

void WvRtaDataManager::setAppRTAsw(bool on)
{
    m_appRTAsw = on;
    Q_EMIT appRTAswChanged();
}

QObject* WvRtaDataManager::receiverObject() const
{
    return m_receiver;
}
