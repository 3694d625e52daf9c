#include "kvmodulename.h"

#include "kvnames.h"

KvModuleName::KvModuleName(QObject* module, Reader userName, Reader fixedName, bool upper, KvNames* names)
    : QObject(names)
    , m_names(names)
    , m_readUser(std::move(userName))
    , m_readFixed(std::move(fixedName))
    , m_upper(upper)
{
    if (m_readUser)
        m_userName = m_readUser();
    if (m_readFixed)
        m_fixedName = m_readFixed();
    if (module)
        connect(module, SIGNAL(moduleChanged(QObject*)), this, SLOT(checkName()));
}

KvModuleName::~KvModuleName() = default;

QString KvModuleName::name() const
{
    const int choice = m_upper ? m_names->moduleNameUpperSelect() : m_names->moduleNameSelect();
    // Port labels (2) are not resolved here: such a line shows the user name.
    if (choice == 1)
        return m_fixedName;
    return m_userName.isEmpty() ? m_fixedName : m_userName;
}

void KvModuleName::checkName()
{
    bool changed = false;
    if (m_readFixed) {
        const QString fixed = m_readFixed();
        if (fixed != m_fixedName) {
            m_fixedName = fixed;
            changed = true;
        }
    }
    if (m_readUser) {
        const QString user = m_readUser();
        if (user != m_userName) {
            m_userName = user;
            changed = true;
        }
    }
    if (changed)
        Q_EMIT nameChanged();
}

void KvModuleName::setPort(int kind, NumberReader routerNo)
{
    m_kind = kind;
    m_routerNo = std::move(routerNo);
}
