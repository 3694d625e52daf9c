#include "wvdataprocstring.h"

#include "copy/wvcopydata.h"
#include "data/wvdatamanager.h"
#include "did/wvdataset.h"
#include "did/wvdid.h"
#include "model/wvmodule.h"

namespace {
// KDID_ChName holds 9 bytes: eight characters and the closing NUL.
constexpr int kNameChars = 8;

QString nameOf(const WvModule* module)
{
    const WvDataSet* set = module ? module->dataSet() : nullptr;
    return set ? set->string(WvDid::KDID_ChName) : QString();
}
} // namespace

WvDataProcString::WvDataProcString(WvDataManager* manager, QObject* parent)
    : WvDataProc(manager, parent)
{
}

WvDataProcString::~WvDataProcString() = default;

int WvDataProcString::read(int did, WvModule* module, WvCopyData* copy)
{
    if (did != WvDid::KDID_ChName)
        return 0;
    if (copy)
        copy->setStringValue(did, nameOf(module));
    return 1;
}

int WvDataProcString::write(int did, WvCopyData* copy, WvModule* module)
{
    if (did != WvDid::KDID_ChName)
        return KNotMine;
    if (!copy || !module)
        return KNothingPasted;
    module->setStringValue(did, copy->stringValue(did));
    return KPasted;
}

int WvDataProcString::apply(int did, int chid)
{
    if (did != WvDid::KDID_ChName)
        return 0;
    WvModule* module = moduleOf(chid);
    if (!module)
        return 1;
    // A longer name is cut so that the record never outgrows the DID's nine bytes.
    QByteArray bytes = nameOf(module).toLatin1().left(kNameChars);
    bytes.append(QByteArray(kNameChars - bytes.size(), '\0'));
    bytes.append('\0');
    manager()->sendBytes(address(did, chid), bytes);
    return 1;
}
