#pragma once

#include "link/wvsystemdatarecallproc.h"

// Downloads one comp / ducker library entry.
class WvCompLibraryRecallProc : public WvSystemDataRecallProc
{
    Q_OBJECT
public:
    WvCompLibraryRecallProc(int dataFormat, int secondCode, WvDataManager* manager, QObject* parent = nullptr);
    ~WvCompLibraryRecallProc() override;

    QString formType() const override;
    const QSet<quint16>& didSet() const override;
};
