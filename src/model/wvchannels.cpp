#include "wvchannels.h"

namespace {
constexpr int kChannelCounts[] = {40, 2, 4, 22, 1, 4, 8, 8};
constexpr int kKindCount = int(sizeof(kChannelCounts) / sizeof(kChannelCounts[0]));

bool isKind(int type)
{
    return type >= 0 && type < kKindCount;
}
} // namespace

const QStringList WvChannels::channelTypeLabels = {
    QStringLiteral("CH"),  QStringLiteral("ST IN"),   QStringLiteral("FX RTN"), QStringLiteral("MIX"),
    QStringLiteral("Main"), QStringLiteral("FX Send"), QStringLiteral("DCA"),    QStringLiteral("Mute Grp"),
};

WvChannels::WvChannels(QObject* parent)
    : QObject(parent)
{
}

WvChannels::~WvChannels() = default;

int WvChannels::numChannels(WvChannels::Type type)
{
    return isKind(type) ? kChannelCounts[type] : 0;
}

int WvChannels::chStart(WvChannels::Type type)
{
    return isKind(type) ? int(type) << 8 : 0;
}

QString WvChannels::channelTypeLabel(int type)
{
    return isKind(type) ? channelTypeLabels.at(type) : QString();
}
