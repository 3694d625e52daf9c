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
    Q_PROPERTY(int lastSnapshotIndex READ lastSnapshotIndex WRITE setLastSnapshotIndex NOTIFY lastSnapshotIndexChanged)
    Q_PROPERTY(int storeSnapshotIndex READ storeSnapshotIndex WRITE setStoreSnapshotIndex NOTIFY storeSnapshotIndexChanged)
    Q_PROPERTY(int snapshotPresetNum READ snapshotPresetNum WRITE setSnapshotPresetNum NOTIFY snapshotPresetNumChanged)
    Q_PROPERTY(int currentSnapshotIndex READ currentSnapshotIndex WRITE setCurrentSnapshotIndex NOTIFY currentSnapshotIndexChanged)
public:
    static constexpr int kSnapshotCount = 128;
    static constexpr int kMaxSnapshots = 1000;

    explicit WvSettings(WvDataManager* manager);
    ~WvSettings() override;

    // Hands over the data manager once it has made the manager (the chunk codec
    // comes with the storing and recalling of snapshots).
    void setDataManager(WvDataManager* manager);
    // Rescans the modules' recall-safe status: whether any module is recall-safe.
    void updateModuleSafeEnable();
    bool moduleSafeEnable() const { return m_moduleSafeEnable; }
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
    int lastSnapshotIndex() const { return m_lastSnapshotIndex; }
    void setLastSnapshotIndex(int index);
    // The console's current recall index: values outside -1 .. count - 1 are ignored.
    void setRecallSnapshotIndexIfValid(int index);
    int storeSnapshotIndex() const { return m_storeSnapshotIndex; }
    // 0 to count - 1; others are ignored.
    void setStoreSnapshotIndex(int index);
    int snapshotPresetNum() const { return m_snapshotPresetNum; }
    void setSnapshotPresetNum(int count);
    int currentSnapshotIndex() const { return m_currentSnapshotIndex; }
    // -1 and nothing changed for an index outside the list; a change is written
    // back to the console. 0 otherwise.
    int setCurrentSnapshotIndex(int index);

    // 0 none, 1 after a snapshot undo recall, 2 after a redo recall; the edit
    // flag of each is kept until the console reports it is ready.
    int undoRedoPending() const { return m_undoRedoPending; }
    void setUndoRedoPending(int state, bool savedEdit);
    bool savedEdit(int state) const { return state == 2 ? m_savedEditRedo : m_savedEditUndo; }
    void clearUndoRedoPending() { m_undoRedoPending = 0; }

    // List edits the console asks for; -1 when an index is outside the list.
    // Entries are addressed by number only: names never reach a file path.
    int pasteSnapshot(int source, int target, const QString& name);
    void completePaste(int source);
    int deleteSnapshot(int index);
    void completeDelete();
    int renameSnapshot(int index, const QString& name);
    int changeSnapshotComment(int index, const QString& comment);

Q_SIGNALS:
    void snapshotListChanged();
    void recallUndoRedoChanged(int status);
    void editChanged();
    void recallSnapshotIndexChanged();
    void sig_completeCloseProcessing();
    void sig_openProcessing();
    void lastSnapshotIndexChanged();
    void storeSnapshotIndexChanged();
    void snapshotPresetNumChanged();
    void currentSnapshotIndexChanged();
    void pasteCompleted(int source);
    void deleteCompleted();
    void moduleSafeEnableChanged();

private:
    WvDataManager* m_manager;
    bool m_moduleSafeEnable = false;
    QList<QObject*> m_snapshots;
    int m_recallUndoRedo = 0;
    bool m_edit = false;
    int m_lastSnapshotIndex = -1;
    int m_recallSnapshotIndex = -1;
    int m_storeSnapshotIndex = 0;
    int m_snapshotPresetNum = 0;
    int m_currentSnapshotIndex = -1;
    int m_undoRedoPending = 0;
    bool m_savedEditUndo = false;
    bool m_savedEditRedo = false;
    // ==== recall-safe items of the snapshot recall ====
    Q_PROPERTY(QList<int> parameterSafe READ parameterSafe NOTIFY parameterSafeChanged)
public:
    static constexpr int kParameterSafeItems = 12;
    QList<int> parameterSafe() const { return m_parameterSafe; }
    // Item 0-11; others change nothing.
    void setParameterSafe(int item, int value);
Q_SIGNALS:
    void parameterSafeChanged();
private:
    QList<int> m_parameterSafe = QList<int>(kParameterSafeItems, 0);
    // ==== procedures of store and recall ====
    Q_PROPERTY(int procType READ procType WRITE setProcType NOTIFY procTypeChanged)
    Q_PROPERTY(int procResult READ procResult WRITE setProcResult NOTIFY procResultChanged)
public:
    // 0 nothing runs, 1 store, 2 undo-buffer store, 3 redo-buffer store, 4 recall.
    int procType() const { return m_procType; }
    void setProcType(int type);
    // 1 while a procedure runs, then its completion code.
    int procResult() const { return m_procResult; }
    void setProcResult(int result);
public Q_SLOTS:
    // The undo-buffer store completed (or an undo/redo goes on): loads the pending
    // entry (-1 undo, -2 redo buffer) through the RIFF reader.
    int recallSnapshotPrivate(int error);
    int recallUndoSnapshotPrivate(int error);
    void storeSnapshotComplete(int error);
    void recallSnapshotComplete(int error);
Q_SIGNALS:
    void procTypeChanged(int type);
    void procResultChanged(int ret);
    void completeStore();
    void completeRecall();
    void completeUndo();
    void completeRedo();
private:
    void releaseProc();
    // Offline the console's dirty flag clears at every store and recall.
    void markStoredOffline();
    QString recallFilePath(int index) const;
    int m_procType = 0;
    int m_procResult = 0;
    int m_pendingRecallIndex = 0;
    class WvSnapshotStoreProc* m_runningProc = nullptr;

    // ==== store, recall and undo of the snapshot commands (wvsettings_operations.cpp) ====
public:
    // False when an entry other than `index` holds exactly that name.
    bool isSnapshotNameUnique(const QString& name, int index) const;
    // Empty when the pending store name is set; else a name the user must confirm.
    QString makeStoreSnapshotName(int index);
    // Adds the next free "_NN" or letter suffix; false when none is free or the
    // result is longer than 16 characters.
    bool makeUniqueName(QString& name) const;
    // 0 no suffix, 1 "_NN", 2 "_NNx".
    static int splitNameSuffix(const QString& name, QString& base, int& number, QChar& letter);
    bool appendNextNumberSuffix(QString& name) const;
    bool appendNextLetterSuffix(QString& name) const;
    QString pendingStoreName() const { return m_pendingStoreName; }
    void setPendingStoreName(const QString& name) { m_pendingStoreName = name; }
    // 0 when started, negative when refused: an entry, -1 the undo buffer, -2 the redo buffer.
    int storeSnapshot(int index);
    int recallSnapshot(int index);
    int recallUndoSnapshot();
    int recallRedoSnapshot();
    // Next or previous stored user entry from the current one (wrapping); -1 when none.
    int nextStoredSnapshotIndex() const;
    int previousStoredSnapshotIndex() const;
    // Undo bookkeeping of the data manager's recall, undo and redo.
    int indexBeforeRecall = -1;
    bool editBeforeRecall = false;
    bool editBeforeUndo = false;
    int lastRecalledIndex = -1;
    // 0 recall, 1 undo, 2 redo.
    int lastOperation = 0;
Q_SIGNALS:
    void currentSnapshotIndexChangedFromUserDefinedControls(int type);
private:
    int storedSnapshotFrom(int step) const;
    QString m_pendingStoreName;

    // ==== reload after an all-system-data load ====
public:
    // Entries 0-127 from the user snapshot folder's files; emits snapshotListChanged.
    void loadUserSnapshots();
    // Mirrors every entry into the parameter bank so the simulator answers with it.
    void syncListToBank();
};
