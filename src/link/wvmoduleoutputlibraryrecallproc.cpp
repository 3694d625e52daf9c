#include "wvmoduleoutputlibraryrecallproc.h"

#include "link/wvsystemdidsets.h"

WvModuleOutputLibraryRecallProc::WvModuleOutputLibraryRecallProc(int dataFormat, int secondCode, WvDataManager* manager, QObject* parent)
    : WvSystemDataRecallProc(dataFormat, secondCode, manager, parent)
{
}

WvModuleOutputLibraryRecallProc::~WvModuleOutputLibraryRecallProc() = default;

QString WvModuleOutputLibraryRecallProc::formType() const
{
    return QStringLiteral("mol ");
}

const QSet<quint16>& WvModuleOutputLibraryRecallProc::didSet() const
{
    return WvSystemDidSets::set(WvSystemDidSets::KOutputModule);
}
