#include "wvuserkey.h"

#include "wvkeyassign.h"

WvUserKey::WvUserKey(bool isExtensionKey, QObject* parent)
    : QObject(parent)
    , m_isExtensionKey(isExtensionKey)
    , m_assign(new WvKeyAssign(this))
{
}

WvUserKey::~WvUserKey() = default;

void WvUserKey::setColorId(int id)
{
    if (m_colorId == id)
        return;
    m_colorId = id;
    Q_EMIT colorIdChanged(id);
}

void WvUserKey::setName(const QString& name)
{
    QString cleaned = name;
    cleaned.remove(QChar(u'\0'));
    if (m_name == cleaned)
        return;
    m_name = cleaned;
    Q_EMIT nameChanged();
}

void WvUserKey::setKeyFuncParam(int func, const QList<int>& param)
{
    m_assign->setKeyFuncParam(func, param);
}

QObject* WvUserKey::assignObject() const
{
    return m_assign;
}
