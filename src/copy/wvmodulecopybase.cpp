#include "wvmodulecopybase.h"

WvModuleCopyBase::WvModuleCopyBase(QObject* parent)
    : QObject(parent)
{
}

WvModuleCopyBase::~WvModuleCopyBase() = default;

void WvModuleCopyBase::setState(int state)
{
    m_state = state;
    Q_EMIT stateChanged();
}

void WvModuleCopyBase::setPastedChId(int chid)
{
    m_pastedChId = chid;
    Q_EMIT pastedChIdChanged();
}

void WvModuleCopyBase::clearState()
{
    setState(KStateNone);
    setPastedChId(0xFFFF);
    m_copyBuffer = QByteArray();
    m_undoBuffer = QByteArray();
}
