#pragma once

#include <QByteArray>

#include "view/wvviewmodelbase.h"

// View model of the KUserDefConLibraryView page, one object per screen.
class KvUserDefConLibraryViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvUserDefConLibraryViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvUserDefConLibraryViewModel() override;

    // Shows a library entry received from the console in the preview.
    void appDisplayLibraryData(const QByteArray& data);

    // The entry the preview shows (the one last asked for); -1 when none.
    int previewIndex() const { return m_previewIndex; }
    void setPreviewIndex(int index) { m_previewIndex = index; }
    QByteArray previewData() const { return m_previewData; }

Q_SIGNALS:
    void previewDataChanged();

private:
    int m_previewIndex = -1;
    QByteArray m_previewData;
};
