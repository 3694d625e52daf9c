#pragma once

#include "link/wvsystemdatarecallproc.h"

// Downloads one snapshot library entry.
class WvSnapshotLibraryRecallProc : public WvSystemDataRecallProc
{
    Q_OBJECT
public:
    WvSnapshotLibraryRecallProc(int dataFormat, int secondCode, WvDataManager* manager, QObject* parent = nullptr);
    ~WvSnapshotLibraryRecallProc() override;

    QString formType() const override;
    const QSet<quint16>& didSet() const override;
};
