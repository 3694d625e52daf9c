#include "wvmodulefxrtnlibraryrecallproc.h"

#include "link/wvsystemdidsets.h"

WvModuleFxRtnLibraryRecallProc::WvModuleFxRtnLibraryRecallProc(int dataFormat, int secondCode, WvDataManager* manager, QObject* parent)
    : WvSystemDataRecallProc(dataFormat, secondCode, manager, parent)
{
}

WvModuleFxRtnLibraryRecallProc::~WvModuleFxRtnLibraryRecallProc() = default;

QString WvModuleFxRtnLibraryRecallProc::formType() const
{
    return QStringLiteral("mfl ");
}

const QSet<quint16>& WvModuleFxRtnLibraryRecallProc::didSet() const
{
    return WvSystemDidSets::set(WvSystemDidSets::KFxReturnModule);
}
