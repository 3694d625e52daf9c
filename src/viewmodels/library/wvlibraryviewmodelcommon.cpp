#include "wvlibraryviewmodelcommon.h"

WvLibraryViewModelCommon::WvLibraryViewModelCommon(int viewType, WvDataManager* dataManager,
                                                   QObject* parent)
    : WvLibraryViewModelBase(viewType, dataManager, parent)
{
}

WvLibraryViewModelCommon::~WvLibraryViewModelCommon() = default;
