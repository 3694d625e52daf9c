#pragma once

#include <QList>
#include <QObject>

// User keys, foot switch and GPIO assignments of the console.
class WvUserDefinedControls : public QObject
{
    Q_OBJECT
public:
    static constexpr int kUserKeyCount = 82;

    // One user key: function number and its parameters.
    struct Assignment {
        int function = 0;
        QList<int> params;
    };

    explicit WvUserDefinedControls(QObject* parent = nullptr);
    ~WvUserDefinedControls() override;

    // True when user key `key` has `function` and its parameters start with
    // `params` (function 21 compares the first two only).
    bool isUserKeyAssigned(int key, int function, const QList<int>& params) const;
    void setUserKeyAssignment(int key, int function, const QList<int>& params);
    // The user key `key`; null for a key outside 0-81.
    const Assignment* userKeyAt(int key) const;

Q_SIGNALS:
    void userKeyChanged(int index);

private:
    QList<Assignment> m_userKeys = QList<Assignment>(kUserKeyCount);
};
