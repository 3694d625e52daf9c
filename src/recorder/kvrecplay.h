#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

class WvDataManager;

class KvRecPlay : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int playStatus READ playStatus WRITE setPlayStatus NOTIFY playStatusChanged)
    Q_PROPERTY(QObject* recWavMain READ recWavMainObject CONSTANT)
    Q_PROPERTY(bool isFileSkipNextButtonPressed READ isFileSkipNextButtonPressed WRITE
                   setIsFileSkipNextButtonPressed NOTIFY isFileSkipNextButtonPressedChanged)
    Q_PROPERTY(bool isFileSkipPrevButtonPressed READ isFileSkipPrevButtonPressed WRITE
                   setIsFileSkipPrevButtonPressed NOTIFY isFileSkipPrevButtonPressedChanged)
    Q_PROPERTY(bool isWorking_ff READ isWorking_ff NOTIFY working_ffChanged)
    Q_PROPERTY(bool isWorking_rew READ isWorking_rew NOTIFY working_rewChanged)
public:
    // Rec or Play, plus the Copy or Move bit while a copy or move is pending.
    enum BrowseModeEnum {
        BrowseModeEnum_Rec = 1,
        BrowseModeEnum_Play = 2,
        BrowseModeEnum_Copy = 16,
        BrowseModeEnum_Move = 32,
        BrowseModeEnum_RecCopy = 17,
        BrowseModeEnum_RecMove = 33,
        BrowseModeEnum_PlayCopy = 18,
        BrowseModeEnum_PlayMove = 34,
    };
    Q_ENUM(BrowseModeEnum)

    enum CurrentMedia {
        KMedia_SD = 0,
        KMedia_USB = 1,
    };
    Q_ENUM(CurrentMedia)

    // Bit 0 single track, bit 4 repeat.
    enum PlayMode {
        PlayMode_All = 0,
        PlayMode_Single = 1,
        PlayMode_RepeatAll = 16,
        PlayMode_RepeatSingle = 17,
    };
    Q_ENUM(PlayMode)

    enum MediaSelect {
        MediaSelect_Usb = 0,
        MediaSelect_Sd = 1,
    };
    Q_ENUM(MediaSelect)

    explicit KvRecPlay(QObject* parent = nullptr);
    KvRecPlay(WvDataManager* manager, QObject* parent);
    ~KvRecPlay() override;

    int playStatus() const { return m_playStatus; }
    // Always emits.
    void setPlayStatus(int status);
    // The wave recorder of the 2-track recorder.
    class KvRecWavMain* recWavMain() const { return m_recWavMain; }

    // The console's recorder works on its own media: the SD path is not kept.
    void takeSdMountPath(const QString& path) { Q_UNUSED(path) }

    double recorderInputTrim() const { return m_recorderInputTrim; }
    // Kept to one decimal.
    void setRecorderInputTrim(double dB);

Q_SIGNALS:
    void playStatusChanged(int playStatus);
    void playTrackChanged();
    void working_ffChanged();
    void working_rewChanged();
    void isFileSkipPrevButtonPressedChanged();
    void isFileSkipNextButtonPressedChanged();
    void recorderInputTrimChanged();

public:
    // Player key states the user-key LEDs follow.
    bool isFileSkipNextButtonPressed() const { return m_isFileSkipNextButtonPressed; }
    void setIsFileSkipNextButtonPressed(bool pressed);
    bool isFileSkipPrevButtonPressed() const { return m_isFileSkipPrevButtonPressed; }
    void setIsFileSkipPrevButtonPressed(bool pressed);
    bool isWorking_ff() const { return m_isWorking_ff; }
    void setIsWorking_ff(bool on);
    bool isWorking_rew() const { return m_isWorking_rew; }
    void setIsWorking_rew(bool on);
    QStringList playFiles() const { return m_playFiles; }
    void setPlayFiles(const QStringList& files) { m_playFiles = files; }
    // End of a fast-forward or rewind: a press still inside its hold time only
    // marks the release, a held one stops winding.
    void releaseFF();
    void releaseREW();
    void stopFF();
    void stopREW();

private:
    bool m_isFileSkipNextButtonPressed = false;
    bool m_isFileSkipPrevButtonPressed = false;
    bool m_isWorking_ff = false;
    bool m_isWorking_rew = false;
    // Hold and repeat timers of fast-forward and rewind, and their release flags.
    QTimer m_ffHoldTimer;
    QTimer m_ffRepeatTimer;
    QTimer m_rewHoldTimer;
    QTimer m_rewRepeatTimer;
    bool m_ffReleased = false;
    bool m_rewReleased = false;
    QStringList m_playFiles;
    WvDataManager* m_manager = nullptr;
    QObject* recWavMainObject() const;
    double m_recorderInputTrim = 0.0;
    int m_playStatus = 0;
    class KvRecWavMain* m_recWavMain = nullptr;
};
