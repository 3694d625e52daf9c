#include "wvmoduleinputlibraryrecallproc.h"

#include "link/wvsystemdidsets.h"

WvModuleInputLibraryRecallProc::WvModuleInputLibraryRecallProc(int dataFormat, int secondCode, WvDataManager* manager, QObject* parent)
    : WvSystemDataRecallProc(dataFormat, secondCode, manager, parent)
{
}

WvModuleInputLibraryRecallProc::~WvModuleInputLibraryRecallProc() = default;

QString WvModuleInputLibraryRecallProc::formType() const
{
    return QStringLiteral("mil ");
}

const QSet<quint16>& WvModuleInputLibraryRecallProc::didSet() const
{
    return WvSystemDidSets::set(WvSystemDidSets::KInputModule);
}
