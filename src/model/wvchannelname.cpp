#include "wvchannelname.h"

namespace {
using NameSignal = void (WvChannelName::*)(QString);
#define WV_CHANNELNAME_SIGNAL_PTR(n, N, i) &WvChannelName::n##Changed,
const NameSignal kChangedSignals[WvChannelName::kTargets] = {
    WV_CHANNELNAME_TARGETS(WV_CHANNELNAME_SIGNAL_PTR)};
#undef WV_CHANNELNAME_SIGNAL_PTR
} // namespace

WvChannelName::WvChannelName(QObject* parent)
    : QObject(parent)
{
    for (int i = 0; i < kMixes; ++i)
        m_names[i] = QString::number(i + 1);
    for (int i = 0; i < kFxSends; ++i)
        m_names[kMixes + i] = QString::number(i + 1);
}

WvChannelName::~WvChannelName() = default;

void WvChannelName::setName(int index, const QString& name)
{
    if (index < 0 || index >= kTargets || m_names[index] == name)
        return;
    m_names[index] = name;
    Q_EMIT(this->*kChangedSignals[index])(m_names[index]);
}

void WvChannelName::setFxName(int index, const QString& name)
{
    if (index < 0 || index >= kFxSends)
        return;
    setName(kMixes + index, name);
}

QString WvChannelName::name(int index) const
{
    return (index >= 0 && index < kTargets) ? m_names[index] : QString();
}
