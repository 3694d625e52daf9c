#include "wvlinks.h"

#include <QDebug>

namespace {
using StatusSignal = void (WvLinks::*)(int);
#define WV_LINKS_SIGNAL_PTR(n, N, i) &WvLinks::n##Changed,
const StatusSignal kChangedSignals[WvLinks::kMixes] = {WV_LINKS_MIXES(WV_LINKS_SIGNAL_PTR)};
#undef WV_LINKS_SIGNAL_PTR
} // namespace

WvLinks::WvLinks(QObject* parent)
    : QObject(parent)
{
}

WvLinks::~WvLinks() = default;

bool WvLinks::store(int index, int status)
{
    if (index < 0 || index >= kMixes || m_status[index] == status)
        return false;
    m_status[index] = status;
    Q_EMIT(this->*kChangedSignals[index])(status);
    return true;
}

int WvLinks::linkStatus(int index) const
{
    return (index >= 0 && index < kMixes) ? m_status[index] : 0;
}

int WvLinks::setLink(int index, int status)
{
    if (index < 0 || index >= kMixes - 1) {
        qDebug() << "setLink" << 120 << "Wrong Index" << index;
        return 0;
    }
    return store(index, status) ? 1 : 0;
}

void WvLinks::updateAllList(const QList<bool>& link)
{
    if (link.size() != kLinkListSize) {
        qDebug() << "updateAllList" << 11 << "wrong input parameter";
        return;
    }
    // Pairs never overlap: the right half of a pair ignores its own flag.
    bool previousLinked = false;
    for (int k = 0; k < kMixes - 1; ++k) {
        int status;
        if (previousLinked) {
            status = KLink_LinkPrev;
            previousLinked = false;
        } else {
            previousLinked = link.at(kFirstMixPair + k);
            status = previousLinked ? KLink_Linked : KLink_None;
        }
        setLink(k, status);
    }
    store(kMixes - 1, previousLinked ? KLink_LinkPrev : KLink_None);
}
