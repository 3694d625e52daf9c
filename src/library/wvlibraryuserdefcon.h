#pragma once

#include <QList>

#include "library/wvlibrarycommon.h"

// The user-defined-control library.
class WvLibraryUserDefCon : public WvLibraryCommon
{
    Q_OBJECT
    Q_PROPERTY(QList<bool> lastUndoRedoParameter READ lastUndoRedoParameter NOTIFY lastUndoRedoParameterChanged)
public:
    explicit WvLibraryUserDefCon(WvDataManager* manager, QObject* parent = nullptr);
    ~WvLibraryUserDefCon() override;

    // Three flags: which parts the last undo/redo recall covered.
    QList<bool> lastUndoRedoParameter() const { return m_lastUndoRedoParameter; }
    void setLastUndoRedoParameter(const QList<bool>& flags);
    QList<bool> parameterSafe() const { return m_parameterSafe; }
    void setParameterSafe(int index, bool safe);
    int lastUdcLibIndex() const { return m_lastUdcLibIndex; }
    void setLastUdcLibIndex(int index);
    int presetCount() const { return m_presetCount; }
    void setPresetCount(int count);
    // Next or previous stored user entry from the last one (wrapping); -1 when none.
    int nextStoredIndex() const;
    int previousStoredIndex() const;

Q_SIGNALS:
    void lastUndoRedoParameterChanged();
    void parameterSafeChanged();
    void presetCountChanged();

private:
    QList<bool> m_lastUndoRedoParameter = QList<bool>(3, false);
    QList<bool> m_parameterSafe = QList<bool>(3, false);
    int m_lastUdcLibIndex = -1;
    int m_presetCount = 0;
    int storedFrom(int step) const;
};
