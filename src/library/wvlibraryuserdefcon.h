#pragma once

#include <QList>

#include "library/wvlibrarycommon.h"

class KvStatusOutGrpAssign;
class WvKeyAssign;
class WvUserKey;

// The user-defined-control library.
class WvLibraryUserDefCon : public WvLibraryCommon
{
    Q_OBJECT
    Q_PROPERTY(QList<bool> lastUndoRedoParameter READ lastUndoRedoParameter NOTIFY lastUndoRedoParameterChanged)
    Q_PROPERTY(int lastUdcLibIndex READ lastUdcLibIndex WRITE setLastUdcLibIndex NOTIFY lastUdcLibIndexChanged)
    Q_PROPERTY(int presetCount READ presetCount NOTIFY entriesChanged)
public:
    explicit WvLibraryUserDefCon(WvDataManager* manager, QObject* parent = nullptr);
    ~WvLibraryUserDefCon() override;

    // Three flags: which parts the last undo/redo recall covered.
    QList<bool> lastUndoRedoParameter() const { return m_lastUndoRedoParameter; }
    void setLastUndoRedoParameter(const QList<bool>& flags);
    QList<bool> parameterSafe() const { return m_parameterSafe; }
    void setParameterSafe(int index, bool safe);
    // The entry last recalled; 128 (past the user entries) until one is known.
    int lastUdcLibIndex() const { return m_lastUdcLibIndex; }
    // Kept within 0 .. list length; a change is written to the console.
    void setLastUdcLibIndex(int index);
    // `lastUdcLibIndex` before the last recall; undo and redo exchange the two.
    int previousUdcLibIndex = 0;
    // Preset entries behind the 128 user entries.
    int presetCount() const;
    // Next or previous stored user entry from the last one (wrapping); -1 when none.
    int nextStoredIndex() const;
    int previousStoredIndex() const;

Q_SIGNALS:
    void lastUndoRedoParameterChanged();
    void parameterSafeChanged();
    void lastUdcLibIndexChanged();

public:
    // One whole set of user-defined controls: a library preview or the undo buffer.
    struct ControlSet {
        static constexpr int kKeys = 82;
        static constexpr int kGpios = 40;
        QList<WvUserKey*> userKeys;
        WvKeyAssign* footSw = nullptr;
        QList<WvKeyAssign*> gpioIn;
        QList<WvKeyAssign*> gpioOut;
        KvStatusOutGrpAssign* muteGroups = nullptr;
        KvStatusOutGrpAssign* soloGroups = nullptr;
        // 1 large extension keys, 0 small.
        int extUserKeyBtnSize = 0;
        // Every object with `parent` as its parent.
        void create(QObject* parent);
    };
    // The controls an offline recall replaced; undo and redo swap them back.
    ControlSet undoBuffer;

protected:
    QString fileTag(int subKind) const override;

private:
    QList<bool> m_lastUndoRedoParameter = QList<bool>(3, false);
    QList<bool> m_parameterSafe = QList<bool>(3, false);
    int m_lastUdcLibIndex = 128;
    int storedFrom(int start, int step) const;
};
