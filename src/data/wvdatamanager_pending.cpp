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

int WvDataManager::setBulkPacket_Library_Dyn1(ushort chid, const uchar* data)
{
    Q_UNUSED(chid)
    Q_UNUSED(data)
    notBuiltYet("setBulkPacket_Library_Dyn1");
    return -1;
}

int WvDataManager::setBulkPacket_Library_Eq(ushort chid, const uchar* data)
{
    Q_UNUSED(chid)
    Q_UNUSED(data)
    notBuiltYet("setBulkPacket_Library_Eq");
    return -1;
}

int WvDataManager::setBulkPacket_Library_Geq(ushort chid, const uchar* data)
{
    Q_UNUSED(chid)
    Q_UNUSED(data)
    notBuiltYet("setBulkPacket_Library_Geq");
    return -1;
}

int WvDataManager::setBulkPacket_Library_Dyn2(ushort chid, const uchar* data)
{
    Q_UNUSED(chid)
    Q_UNUSED(data)
    notBuiltYet("setBulkPacket_Library_Dyn2");
    return -1;
}

int WvDataManager::setBulkPacket_Library_Fx(ushort unit, const uchar* data)
{
    Q_UNUSED(unit)
    Q_UNUSED(data)
    notBuiltYet("setBulkPacket_Library_Fx");
    return -1;
}

int WvDataManager::setBulkPacket_ModuleLib_Input(ushort chid, const uchar* data, bool third, bool fourth, bool fifth)
{
    Q_UNUSED(chid)
    Q_UNUSED(data)
    Q_UNUSED(third)
    Q_UNUSED(fourth)
    Q_UNUSED(fifth)
    notBuiltYet("setBulkPacket_ModuleLib_Input");
    return -1;
}

int WvDataManager::setBulkPacket_ModuleLib_Output(ushort chid, const uchar* data, bool third, bool fourth)
{
    Q_UNUSED(chid)
    Q_UNUSED(data)
    Q_UNUSED(third)
    Q_UNUSED(fourth)
    notBuiltYet("setBulkPacket_ModuleLib_Output");
    return -1;
}

int WvDataManager::setBulkPacket_ModuleLib_Fx(ushort unit, const uchar* data, bool extended)
{
    Q_UNUSED(unit)
    Q_UNUSED(data)
    Q_UNUSED(extended)
    notBuiltYet("setBulkPacket_ModuleLib_Fx");
    return -1;
}

int WvDataManager::setBulkPacket_ModuleLib_Dyn1(ushort chid, const uchar* data, bool extended)
{
    Q_UNUSED(chid)
    Q_UNUSED(data)
    Q_UNUSED(extended)
    notBuiltYet("setBulkPacket_ModuleLib_Dyn1");
    return -1;
}

int WvDataManager::setBulkPacket_ModuleLib_Eq(ushort chid, const uchar* data)
{
    Q_UNUSED(chid)
    Q_UNUSED(data)
    notBuiltYet("setBulkPacket_ModuleLib_Eq");
    return -1;
}

int WvDataManager::setBulkPacket_ModuleLib_Geq(ushort chid, const uchar* data)
{
    Q_UNUSED(chid)
    Q_UNUSED(data)
    notBuiltYet("setBulkPacket_ModuleLib_Geq");
    return -1;
}

int WvDataManager::setBulkPacket_ModuleLib_Dyn2(ushort chid, const uchar* data)
{
    Q_UNUSED(chid)
    Q_UNUSED(data)
    notBuiltYet("setBulkPacket_ModuleLib_Dyn2");
    return -1;
}

void WvDataManager::saveCustomLayerAssign()
{
    notBuiltYet("saveCustomLayerAssign");
}

void WvDataManager::updateStereoLink(ushort chid, bool link)
{
    Q_UNUSED(chid)
    Q_UNUSED(link)
    notBuiltYet("updateStereoLink");
}

bool WvDataManager::isLinkedLFromChid(ushort chid)
{
    Q_UNUSED(chid)
    notBuiltYet("isLinkedLFromChid");
    return false;
}

bool WvDataManager::isLinkedRFromChid(ushort chid)
{
    Q_UNUSED(chid)
    notBuiltYet("isLinkedRFromChid");
    return false;
}

