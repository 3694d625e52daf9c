#pragma once

#include <QList>
#include <QObject>

class WvDataManager;

// A library of the console: its entries, growth and the undo state of the
// last recall. Kinds: 1 comp, 2 effect, 4 gate, 5 GEQ.
class WvLibraryCommon : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int size READ size NOTIFY sizeChanged)
    Q_PROPERTY(QList<QObject*> entries READ entries NOTIFY entriesChanged)
    Q_PROPERTY(int undoOrRedo READ undoOrRedo WRITE setUndoOrRedo NOTIFY undoOrRedoChanged)
    Q_PROPERTY(int undoRedoChannelId READ undoRedoChannelId WRITE setUndoRedoChannelId NOTIFY undoRedoChannelIdChanged)
    Q_PROPERTY(int restoreListPosition READ restoreListPosition NOTIFY restoreListPositionChanged)
public:
    enum Kind {
        KComp = 1,
        KFx = 2,
        KGate = 4,
        KGeq = 5,
    };

    static constexpr int kMaxEntries = 1000;

    WvLibraryCommon(int kind, WvDataManager* manager, QObject* parent = nullptr);
    ~WvLibraryCommon() override;

    int kind() const { return m_kind; }
    int size() const { return m_size; }
    // Grows the entry list to `size` empty entries; never shrinks it.
    void setSize(int size);
    QList<QObject*> entries() const { return m_entries; }
    // Entry of the list (a WvSnapShot), or null.
    class WvSnapShot* entry(int index) const;
    // Refreshes the LED of user keys bound to this library's undo (EQ and input module).
    virtual void refreshUndoKeyLed() {}
    // Called when the undo channel arrives (EQ and input module); nothing to do here.
    virtual void undoChannelUpdated() {}
    int undoOrRedo() const { return m_undoOrRedo; }
    void setUndoOrRedo(int value);
    int undoRedoChannelId() const { return m_undoRedoChannelId; }
    void setUndoRedoChannelId(int chid);
    // First row of the eight-row list so that `index` is in view.
    int restoreListPosition() const { return m_restoreListPosition; }
    void setRestoreListPosition(int index);

Q_SIGNALS:
    void sizeChanged();
    void entriesChanged();
    void undoOrRedoChanged();
    void undoRedoChannelIdChanged();
    void restoreListPositionChanged();

protected:
    WvDataManager* m_manager;

private:
    int m_kind;
    int m_size = 0;
    QList<QObject*> m_entries;
    int m_undoOrRedo = 0;
    int m_undoRedoChannelId = -1;
    int m_restoreListPosition = 0;

    // ==== reload after an all-system-data load ====
public:
    static constexpr int kUserEntries = 128;
    // Entries 0-127 re-read from the kind's user folder in place; emits entriesChanged.
    void loadUserBank();
    // Kind of the file store: folder and extension of this library's files.
    int fileKind() const { return m_fileKind; }
protected:
    void setFileKind(int kind) { m_fileKind = kind; }
private:
    int m_fileKind = 0;

    // ==== entry files of the offline editor ====
public:
    // True unless another non-empty entry has exactly this name.
    bool isNameUnique(const QString& name, int index) const;
    // Folder of the kind's user or preset bank (ends without "/"); empty without a file kind.
    QString bankFolder(bool preset) const;
    // 0 and the whole file, or -1 (logged) for a missing or unreadable file.
    int readLibraryData(int index, QByteArray& data) const;
    // Replaces the entry's file with NNN_TAG_name.suffix holding `data`; 0 stored, -1 failed.
    int storeLibraryData(int index, const QByteArray& data, const QString& name, int subKind);
protected:
    // Tag of a stored file; a kind without one cannot store.
    virtual QString fileTag(int subKind) const
    {
        Q_UNUSED(subKind)
        return QString();
    }
};
