#pragma once

#include "link/wvsystemdatarecallproc.h"

// Downloads one output module library entry.
class WvModuleOutputLibraryRecallProc : public WvSystemDataRecallProc
{
    Q_OBJECT
public:
    WvModuleOutputLibraryRecallProc(int dataFormat, int secondCode, WvDataManager* manager, QObject* parent = nullptr);
    ~WvModuleOutputLibraryRecallProc() override;

    QString formType() const override;
    const QSet<quint16>& didSet() const override;
};
