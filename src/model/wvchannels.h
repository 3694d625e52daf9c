#pragma once

#include <QObject>
#include <QStringList>

// Channel ids: chid = type << 8 | index (zero-based position within the kind).
class WvChannels : public QObject
{
    Q_OBJECT
public:
    // int-based: chid arithmetic yields values that are no key (15 for the stereo halves,
    // negative for negative ids).
    enum Type : int {
        KTYPE_CH = 0,
        KTYPE_STIN = 1,
        KTYPE_FXRTN = 2,
        KTYPE_MIX = 3,
        KTYPE_MainLR = 4,
        KTYPE_FXSend = 5,
        KTYPE_DCA = 6,
        KTYPE_MuteGrp = 7,
        KTYPE_NoAsgn = 255,
        KTYPE_ALL = 65535, // all-kinds choice of kind selectors; no chid has it
    };
    Q_ENUM(Type)

    // MainR and the stereo-input halves name sides only; they have no module.
    enum Channel {
        KCHID_CH01 = 0,
        KCHID_CH02 = 1,
        KCHID_CH03 = 2,
        KCHID_CH04 = 3,
        KCHID_CH05 = 4,
        KCHID_CH06 = 5,
        KCHID_CH07 = 6,
        KCHID_CH08 = 7,
        KCHID_CH09 = 8,
        KCHID_CH10 = 9,
        KCHID_CH11 = 10,
        KCHID_CH12 = 11,
        KCHID_CH13 = 12,
        KCHID_CH14 = 13,
        KCHID_CH15 = 14,
        KCHID_CH16 = 15,
        KCHID_CH17 = 16,
        KCHID_CH18 = 17,
        KCHID_CH19 = 18,
        KCHID_CH20 = 19,
        KCHID_CH21 = 20,
        KCHID_CH22 = 21,
        KCHID_CH23 = 22,
        KCHID_CH24 = 23,
        KCHID_CH25 = 24,
        KCHID_CH26 = 25,
        KCHID_CH27 = 26,
        KCHID_CH28 = 27,
        KCHID_CH29 = 28,
        KCHID_CH30 = 29,
        KCHID_CH31 = 30,
        KCHID_CH32 = 31,
        KCHID_CH33 = 32,
        KCHID_CH34 = 33,
        KCHID_CH35 = 34,
        KCHID_CH36 = 35,
        KCHID_CH37 = 36,
        KCHID_CH38 = 37,
        KCHID_CH39 = 38,
        KCHID_CH40 = 39,
        KCHID_STIN1 = 256,
        KCHID_STIN2 = 257,
        KCHID_FXRTN1 = 512,
        KCHID_FXRTN2 = 513,
        KCHID_FXRTN3 = 514,
        KCHID_FXRTN4 = 515,
        KCHID_MIX01 = 768,
        KCHID_MIX02 = 769,
        KCHID_MIX03 = 770,
        KCHID_MIX04 = 771,
        KCHID_MIX05 = 772,
        KCHID_MIX06 = 773,
        KCHID_MIX07 = 774,
        KCHID_MIX08 = 775,
        KCHID_MIX09 = 776,
        KCHID_MIX10 = 777,
        KCHID_MIX11 = 778,
        KCHID_MIX12 = 779,
        KCHID_MIX13 = 780,
        KCHID_MIX14 = 781,
        KCHID_MIX15 = 782,
        KCHID_MIX16 = 783,
        KCHID_MIX17 = 784,
        KCHID_MIX18 = 785,
        KCHID_MIX19 = 786,
        KCHID_MIX20 = 787,
        KCHID_MIX21 = 788,
        KCHID_MIX22 = 789,
        KCHID_MainLR = 1024,
        KCHID_FXSend1 = 1280,
        KCHID_FXSend2 = 1281,
        KCHID_FXSend3 = 1282,
        KCHID_FXSend4 = 1283,
        KCHID_DCA1 = 1536,
        KCHID_DCA2 = 1537,
        KCHID_DCA3 = 1538,
        KCHID_DCA4 = 1539,
        KCHID_DCA5 = 1540,
        KCHID_DCA6 = 1541,
        KCHID_DCA7 = 1542,
        KCHID_DCA8 = 1543,
        KCHID_MuteGrp1 = 1792,
        KCHID_MuteGrp2 = 1793,
        KCHID_MuteGrp3 = 1794,
        KCHID_MuteGrp4 = 1795,
        KCHID_MuteGrp5 = 1796,
        KCHID_MuteGrp6 = 1797,
        KCHID_MuteGrp7 = 1798,
        KCHID_MuteGrp8 = 1799,
        KCHID_MainR = 1025,
        KCHID_STIN1L = 3840,
        KCHID_STIN1R = 3841,
        KCHID_STIN2L = 3842,
        KCHID_STIN2R = 3843,
        KCHID_NoAsgn = 65535,
    };
    Q_ENUM(Channel)

    explicit WvChannels(QObject* parent = nullptr);
    ~WvChannels() override;

    Q_INVOKABLE static int id(int chid) { return chid & 0xFF; }
    // Arithmetic shift: a negative chid gives a negative type.
    Q_INVOKABLE static WvChannels::Type type(int chid) { return WvChannels::Type(chid >> 8); }
    // Kinds outside 0-7 have no channels and start at 0.
    Q_INVOKABLE static int numChannels(WvChannels::Type type);
    Q_INVOKABLE static int chStart(WvChannels::Type type);

    // Kind labels of the default module names, indexed by type 0-7.
    static const QStringList channelTypeLabels;
    // Empty for a type outside 0-7.
    static QString channelTypeLabel(int type);
};
