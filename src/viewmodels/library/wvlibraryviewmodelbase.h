#pragma once

#include <QByteArray>

#include "view/wvviewmodelbase.h"

// Base of the library view models: the entry the preview shows.
class WvLibraryViewModelBase : public WvViewModelBase
{
    Q_OBJECT
public:
    WvLibraryViewModelBase(int viewType, WvDataManager* dataManager, QObject* parent);
    ~WvLibraryViewModelBase() override;

    // The entry the preview shows (the one last asked of the console); -1 when none.
    // Preview replies for any other entry are dropped.
    int previewIndex() const { return m_previewIndex; }
    void setPreviewIndex(int index) { m_previewIndex = index; }

    QByteArray previewData() const { return m_previewData; }

Q_SIGNALS:
    void previewDataChanged();

protected:
    void setPreviewData(const QByteArray& data);

private:
    int m_previewIndex = -1;
    QByteArray m_previewData;
};
