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

    // What the library keys do on this screen's library page.
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    void recallLibrary();
    // True when stored: the name is held by no other entry.
    bool storeLibrary(const QString& name);
    void undo_redo();

Q_SIGNALS:
    void previewDataChanged();

private:
    int m_previewIndex = -1;
    int m_selectedIndex = -1;
    QByteArray m_previewData;
};
