#include "kvnames.h"

#include "kvmodulename.h"
#include "kvportname.h"

#include <utility>

KvNames::KvNames(QObject* parent)
    : QObject(parent)
{
    for (int port = 0; port < kInputPorts; ++port)
        m_inputPorts.append(new KvPortName(this, QString(), port, true));
    for (int port = 0; port < kOutputPorts; ++port)
        m_outputPorts.append(new KvPortName(this, QString(), port, false));
}

void KvNames::createModuleNames(const std::function<ModuleTexts(int chid)>& textsOf)
{
    for (int kind = 0; kind < kKinds; ++kind) {
        if (!m_moduleNames[listIndex(kind, false)].isEmpty())
            continue;
        for (int i = 0; i < kKindCounts[kind]; ++i) {
            const ModuleTexts texts = textsOf(kind * 256 + i);
            for (bool upper : {false, true}) {
                auto* name = new KvModuleName(texts.module, texts.userName, texts.fixedName, upper, this);
                name->setPort(kind, texts.routerNo);
                m_moduleNames[listIndex(kind, upper)].append(name);
            }
        }
    }
}

void KvNames::announceLists(bool upper)
{
#define KV_NAMES_EMIT(n, kind, isUpper) \
    if (isUpper == upper) \
        Q_EMIT n##Changed();
    KV_NAMES_LISTS(KV_NAMES_EMIT)
#undef KV_NAMES_EMIT
}

KvNames::~KvNames() = default;

void KvNames::setPortNameSelect(int value)
{
    m_portNameSelect = value;
    QMetaObject::invokeMethod(
        this, [this, value] { Q_EMIT portNameSelectChanged(value); }, Qt::QueuedConnection);
}

void KvNames::setModuleNameSelect(int value)
{
    m_moduleNameSelect = value;
    QMetaObject::invokeMethod(
        this,
        [this, value] {
            Q_EMIT moduleNameSelectChanged(value);
            // Every screen re-reads every name on this: only a new choice is worth it.
            if (std::exchange(m_listsShownSelect, value) != value)
                announceLists(false);
        },
        Qt::QueuedConnection);
}

void KvNames::setModuleNameUpperSelect(int value)
{
    m_moduleNameUpperSelect = value;
    QMetaObject::invokeMethod(
        this,
        [this, value] {
            Q_EMIT moduleNameUpperSelectChanged(value);
            if (std::exchange(m_upperListsShownSelect, value) != value)
                announceLists(true);
        },
        Qt::QueuedConnection);
}

void KvNames::setInputPortName(int port, const QString& name)
{
    if (port < 0 || port >= kInputPorts || m_inputPortNames.value(port) == name)
        return;
    if (m_inputPortNames.size() < kInputPorts)
        m_inputPortNames.resize(kInputPorts);
    m_inputPortNames[port] = name;
    static_cast<KvPortName*>(m_inputPorts.at(port))->setUserName(name);
    Q_EMIT inputPortNamesChanged();
}

void KvNames::setOutputPortName(int port, const QString& name)
{
    if (port < 0 || port >= kOutputPorts || m_outputPortNames.value(port) == name)
        return;
    if (m_outputPortNames.size() < kOutputPorts)
        m_outputPortNames.resize(kOutputPorts);
    m_outputPortNames[port] = name;
    static_cast<KvPortName*>(m_outputPorts.at(port))->setUserName(name);
    Q_EMIT outputPortNamesChanged();
}

void KvNames::savePortNames()
{
}

void KvNames::followPortSources(const KvPortSources& sources)
{
    if (m_portSources)
        return;
    m_portSources = std::make_unique<KvPortSources>(sources);
    for (QObject* port : std::as_const(m_inputPorts))
        static_cast<KvPortName*>(port)->follow(m_portSources.get());
    for (QObject* port : std::as_const(m_outputPorts))
        static_cast<KvPortName*>(port)->follow(m_portSources.get());
}
