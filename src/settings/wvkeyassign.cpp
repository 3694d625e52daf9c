#include "wvkeyassign.h"

WvKeyAssign::WvKeyAssign(QObject* parent)
    : QObject(parent)
{
}

WvKeyAssign::~WvKeyAssign() = default;

void WvKeyAssign::setKeyFunc(int func)
{
    if (m_keyFunc == func)
        return;
    m_keyFunc = func;
    Q_EMIT keyFuncChanged(func);
}

void WvKeyAssign::setParam(const QList<int>& param)
{
    if (m_param == param)
        return;
    m_param = param;
    Q_EMIT paramChanged(m_param);
}

void WvKeyAssign::setFuncParamString(const QString& text)
{
    if (m_funcParamString == text)
        return;
    m_funcParamString = text;
    Q_EMIT funcParamStringChanged(text);
}

void WvKeyAssign::setKeyFuncParam(int func, const QList<int>& param)
{
    setKeyFunc(func);
    setParam(param);
}
