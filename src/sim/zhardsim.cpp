#include "zhardsim.h"

#include <QDebug>

ZHardSim::ZHardSim(QObject* parent)
    : QObject(parent)
{
}

ZHardSim::~ZHardSim() = default;

void ZHardSim::setDcaLists(QList<QObject*>* dcas, QList<QObject*>* dcaHierarchies)
{
    m_dcas = dcas;
    m_dcaHierarchies = dcaHierarchies;
}

void ZHardSim::storeUserKeyLed(quint32, int)
{
}

void ZHardSim::slot_afvOfflineTriggerChanged(int i)
{
    qDebug() << "void ZHardSim::slot_afvOfflineTriggerChanged(int)" << i;
}
