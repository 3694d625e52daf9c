#pragma once

#include <QByteArray>

#include "view/wvviewmodelbase.h"

// View model of the KUserDefConLibraryView page, one object per screen.
class KvUserDefConLibraryViewModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
public:
    KvUserDefConLibraryViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvUserDefConLibraryViewModel() override;

    // Shows a library entry received from the console in the preview.
    void appDisplayLibraryData(const QByteArray& data);

    // The entry the preview shows (the one last asked for); -1 when none.
    int previewIndex() const { return m_previewIndex; }
    void setPreviewIndex(int index) { m_previewIndex = index; }
    QByteArray previewData() const { return m_previewData; }

    // The selected entry; online a stored entry's data is asked of the console.
    // 0 when an entry is shown or asked for, -1 otherwise.
    int selectedIndex() const { return m_selectedIndex; }
    int setSelectedIndex(int index);
    Q_INVOKABLE void recallLibrary();
    // True when stored: the name is held by no other entry.
    Q_INVOKABLE bool storeLibrary(const QString& newName);
    // Offline the last recall and the state before it swap places.
    Q_INVOKABLE void undo_redo();

Q_SIGNALS:
    void previewDataChanged();
    void selectedIndexChanged(int index);

private:
    class WvLibraryUserDefCon* library() const;
    // Online road: the console's library action for the selected entry.
    bool requestOnline(int action, int number, const QString& name);
    // The entry's number as three digits.
    static QString entryNumberText(int index);

private:
    int m_previewIndex = -1;
    int m_selectedIndex = -1;
    QByteArray m_previewData;
};
