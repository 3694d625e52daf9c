#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

class WvDataManager;
class WvSnapShot;

// The snapshot manager: the snapshot list and the state of the last recall.
class WvSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> snapshotList READ snapshotList NOTIFY snapshotListChanged)
    Q_PROPERTY(int recallUndoRedo READ recallUndoRedo WRITE setRecallUndoRedo NOTIFY recallUndoRedoChanged)
    Q_PROPERTY(bool edit READ edit WRITE setEdit NOTIFY editChanged)
    Q_PROPERTY(int recallSnapshotIndex READ recallSnapshotIndex NOTIFY recallSnapshotIndexChanged)
public:
    static constexpr int kSnapshotCount = 128;

    explicit WvSettings(WvDataManager* manager);
    ~WvSettings() override;

    // Hands over the data manager once it has made the manager (the chunk codec
    // comes with the storing and recalling of snapshots).
    void setDataManager(WvDataManager* manager);
    // Appends empty entries up to `size`.
    void setSnapshotListSize(int size);
    QList<QObject*> snapshotList() const { return m_snapshots; }
    // Entry 0-127, or null.
    WvSnapShot* getSnapshot(int index) const;

    int recallUndoRedo() const { return m_recallUndoRedo; }
    // Always emits.
    void setRecallUndoRedo(int status);
    bool edit() const { return m_edit; }
    void setEdit(bool edit);

    // Snapshot files: index -1 the undo buffer, -2 the redo buffer, otherwise
    // the file of that entry. 0, or -1 when it cannot be read.
    int getSnapshotData(int index, QByteArray& data);
    // Writes a finished image: -1/-2 rewrite the buffer files, an entry
    // rewrites its file. 0, or -1 when nothing could be written.
    int saveSnapshotData(int index, QByteArray& image);
    // The last recalled snapshot; an index outside the list becomes -1.
    int setRecallSnapshotIndex(int index);
    int recallSnapshotIndex() const { return m_recallSnapshotIndex; }
    // Where the snapshot files of an index live (empty when there is none).
    QString snapshotFilePath(int index) const;

Q_SIGNALS:
    void snapshotListChanged();
    void recallUndoRedoChanged(int status);
    void editChanged();
    void recallSnapshotIndexChanged();
    void sig_completeCloseProcessing();

private:
    WvDataManager* m_manager;
    QList<QObject*> m_snapshots;
    int m_recallUndoRedo = 0;
    bool m_edit = false;
    int m_recallSnapshotIndex = -1;
};
