// Members of the data manager's request side (module access, pages, key and
// LED handling, DCA spill, bus modes, stereo link, layer rebuild, bulk-packet
// appliers) that the screens and the inbound routing already call by their
// final names but that have no behaviour yet. Each names itself once in the
// log when first called, so a missing behaviour never goes unnoticed.
#include "wvdatamanager.h"

#include <QDebug>
#include <QSet>

#include "view/wvviewmanager.h"

namespace {
void notBuiltYet(const char* name)
{
    static QSet<QByteArray> reported;
    const QByteArray key(name);
    if (reported.contains(key))
        return;
    reported.insert(key);
    qDebug().noquote() << "WvDataManager::" + QString::fromLatin1(key) + ": not built yet";
}
} // namespace

// Until the request side takes the positions over, the view manager gets them.


