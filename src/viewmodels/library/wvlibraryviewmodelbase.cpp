#include "wvlibraryviewmodelbase.h"

WvLibraryViewModelBase::WvLibraryViewModelBase(int viewType, WvDataManager* dataManager,
                                               QObject* parent)
    : WvViewModelBase(viewType, dataManager, parent)
{
}

WvLibraryViewModelBase::~WvLibraryViewModelBase() = default;

void WvLibraryViewModelBase::setPreviewData(const QByteArray& data)
{
    m_previewData = data;
    Q_EMIT previewDataChanged();
}
