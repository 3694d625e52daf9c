#pragma once

#include "link/wvsystemdatarecallproc.h"

// Downloads one input module library entry.
class WvModuleInputLibraryRecallProc : public WvSystemDataRecallProc
{
    Q_OBJECT
public:
    WvModuleInputLibraryRecallProc(int dataFormat, int secondCode, WvDataManager* manager, QObject* parent = nullptr);
    ~WvModuleInputLibraryRecallProc() override;

    QString formType() const override;
    const QSet<quint16>& didSet() const override;
};
