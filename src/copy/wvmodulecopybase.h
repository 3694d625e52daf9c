#pragma once

#include <QObject>

class WvModuleCopyBase : public QObject
{
    Q_OBJECT
public:
    // Index of a controller in the data manager's copy list.
    enum Type {
        KTypeOverview = 0,
        KTypeInput = 1,
        KTypeSend = 2,
        KTypeDyn1 = 3,
        KTypeDyn2 = 4,
        KTypeEq = 5,
        KTypeFx = 6,
        KTypeGEq = 7,
        KTypeAfv = 8,
    };
    Q_ENUM(Type)

    enum State {
        KStateNone = 0,
        KStateCopy = 1,
        KStatePaste = 2,
        KStateUndo = 3,
        KStateRedo = 4,
    };
    Q_ENUM(State)

    explicit WvModuleCopyBase(QObject* parent = nullptr);
    ~WvModuleCopyBase() override;
};
