.pragma library
// Message table of the console's system errors 0-119: code, key, message,
// the view that deals with it and a parameter for that view.
// A message is a text with placeholders filled by render(); an object picks
// the text by additional value 1 (a single blank for values not listed).
// Placeholders: {clock} clock master name (info 1, 2), {media} media name (info 1),
// {card1} short card name (info 1), {card2}/{card3} card name (info 2/3),
// {unit} unit id (info 1), {mounted} unit id of the device mounted at info 1,
// {a1}/{a2} the additional values in decimal.

var rows = [
    [0, "SYNCCLOCKERROR_NOSIGNAL", "{clock} clock has no signal. \nSwitched to Internal.", "KKvSyncClockView", 0],
    [1, "SYNCCLOCKERROR_UNLOCKED", "{clock} clock is unlocked. \nSwitched to Internal.", "KKvSyncClockView", 0],
    [2, "SYNCCLOCKERROR_REGAINED", "{clock} clock regained.", "KKvSyncClockView", 0],
    [3, "SYNCCLOCKERROR_LOCKED", "{clock} clock is locked.", "KKvSyncClockView", 0],
    [4, "RECERROR_MEDIAFULL", "Recording stopped. Media Full.", "KKvRecPlayView", 0],
    [5, "RECERROR_BUFFEROVERFLOW", "Recording error. Buffer overflow.", "KKvRecPlayView", 0],
    [6, "RECERROR_FILENUMBERLIMIT", "Recording stopped. File limit reached.\nPlease change to another folder.", "KKvRecPlayView", 0],
    [7, "RECERROR_SD_REMOVED", "Recording stopped. SD was removed.", "KKvRecPlayView", 0],
    [8, "PLAYERROR_BUFFERUNDERRUN", "Play error. Buffer underrun.", "KKvRecPlayView", 0],
    [9, "PLAYERROR_SD_REMOVED", "Play error. SD was removed.", "KKvRecPlayView", 0],
    [10, "PLAYERROR_USB_REMOVED", "Play error. USB was removed.", "KKvRecPlayView", 0],
    [11, "TEMPERROR_TEMPSENSOR_HOT", "SYSTEM is too HOT. Increase FAN speed.", "KKvPreferencesView", 1],
    [12, "TEMPERROR_CPU_HOT", "CPU is too HOT. Increase FAN speed.", "KKvPreferencesView", 1],
    [13, "TEMPERROR_DSP_HOT", "DSP is too HOT. Increase FAN speed.", "KKvPreferencesView", 1],
    [14, "TEMPERROR_TEMPSENSOR_COLD", "SYSTEM is too COLD.", "KKvPreferencesView", 1],
    [15, "TEMPERROR_CPU_COLD", "CPU is too COLD. ", "KKvPreferencesView", 1],
    [16, "TEMPERROR_DSP_COLD", "DSP is too COLD.", "KKvPreferencesView", 1],
    [17, "TEMPERROR_TEMPSENSOR_NORMAL", "SYSTEM temperature normal.", "KKvPreferencesView", 1],
    [18, "TEMPERROR_CPU_NORMAL", "CPU temperature normal.", "KKvPreferencesView", 1],
    [19, "TEMPERROR_DSP_NORMAL", "DSP temperature normal.", "KKvPreferencesView", 1],
    [20, "TEMPERROR_XRVN21_HOT_ALART", "XR-VN21 Card is HOT.", "KST2110SetupView", 1],
    [21, "TEMPERROR_XRVN21_MOTION", "XR-VN21 Card FAN in motion.", "KST2110SetupView", 1],
    [22, "TEMPERROR_XRVN21_HOT_ERROR", "XR-VN21 Card is too HOT.", "KST2110SetupView", 1],
    [23, "TEMPERROR_XRVN21_NORMAL", "XR-VN21 Card temperature normal.", "KST2110SetupView", 1],
    [24, "FANERROR_XRVN21", "XR-VN21 Card FAN failure.", "KST2110SetupView", 0],
    [25, "FANERROR_XRVN21_MOTION", "XR-VN21 Card FAN in motion.", "KST2110SetupView", 0],
    [26, "HARDWAREERROR_XRVN21", "XR-VN21 Card failure.", "KST2110SetupView", 0],
    [27, "HARDWAREERROR_XRVN21_RECOVERY", "XR-VN21 Card recovered.", "KST2110SetupView", 0],
    [28, "SETTINGERROR_CLOCKMASTERNG", "Clock master changed to Internal.\n{card1} cannot be clock master.", "KKvSyncClockView", 0],
    [29, "MEDIAERROR_UNKOWNFORMAT", "Unrecognized format {media}.", "KKvMediaManageView", 0],
    [30, "SLOTCARDERROR_REMOVED", "SLOT{a1} {card3} was removed.", "KKvSetupSlotView", 0],
    [31, "SLOTCARDERROR_INSTALLED", "SLOT{a1} {card2} installed.", "KKvSetupSlotView", 0],
    [32, "SLOTCARDERROR_CHANGED", "SLOT{a1} was changed\nfrom {card3}\nto {card2}", "KKvSetupSlotView", 0],
    [33, "SLOTCARDERROR_HARDWARENG", "SLOT{a1} {card2} failure.", "KKvSetupSlotView", 0],
    [34, "DANTEERROR_SAMPLERATECHANGED", "Dante I/O Sample rate changed \nby Dante Controller.", "KKvDanteSetupView", 0],
    [35, "DANTEERROR_UNAVAILABLE", "Dante Module Unavailable.", "KKvDanteSetupView", 0],
    [36, "DANTEERROR_AVAILABLE", "Dante Module Available.", "KKvDanteSetupView", 0],
    [37, "EXDANTEERROR_REAL_MOUNT_FROM_VIRTUAL", "QL-16N ID #{unit} connected.", "KKvDanteIODeviceView", 1],
    [38, "EXDANTEERROR_VIRTUAL_MOUNT_FROM_REAL", "QL-16N ID #{unit} has been disconnected.", "KKvDanteIODeviceView", 1],
    [39, "EXDANTEERROR_CONFLICT", "QL-16N ID #{mounted} has a ID conflict.", "KKvDanteIODeviceView", 1],
    [40, "EXDANTEERROR_CONFLICT_RESOLVED", "QL-16N ID #{mounted} conflict has been resolved.", "KKvDanteIODeviceView", 1],
    [41, "HARDWAREDEVICEERROR_FAN_FAILURE", "Cooling FAN failure.", "KKvPreferencesView", 1],
    [42, "HARDWAREDEVICEERROR_FAN_INMOTION", "Cooling FAN in motion.", "KKvPreferencesView", 1],
    [43, "MTR_NOT_CONTINUED", "MTR Operation cannot be continued. \n Please reinsert the SD CARD.", "KKvMultiTrackRecorderView", 0],
    [44, "MTR_FILE_NOT_FOUND", "MTR \n No Playback File.", "KKvMultiTrackRecorderView", 0],
    [45, "MTR_FILE", "MTR \n File Error.", "KKvMultiTrackRecorderView", 0],
    [46, "MTR_WRITE_TIMEOUT", "MTR Recording stopped. \n Buffer overflow.", "KKvMultiTrackRecorderView", 0],
    [47, "MTR_BUFFER_OVER_FLOW", "MTR buffer overflow occurred. \n Recording will continue.", "KKvMultiTrackRecorderView", 0],
    [48, "MTR_CARD_PERFORMANCE_LOW", "SD card performance is low.", "KKvMultiTrackRecorderView", 0],
    [49, "MTR_WAV_FORMAT", "MTR \n Non-Supported WAV format.", "KKvMultiTrackRecorderView", 0],
    [50, "MTR_WRITE_NUM_FULL", "MTR Recording stopped. \n Take limit reached. \n Please change to another project.", "KKvMultiTrackRecorderView", 0],
    [51, "MTR_WRITE_FAIL", "MTR \n Failed to write.", "KKvMultiTrackRecorderView", 0],
    [52, "MTR_MEMORY_FULL", "MTR \n SD Card Full.", "KKvMultiTrackRecorderView", 0],
    [53, "MTR_FILE_FULL", "File Full.", "KKvMultiTrackRecorderView", 0],
    [54, "MTR_MAX_FILE_SIZE", "Max File Size", "KKvMultiTrackRecorderView", 0],
    [55, "MTR_PLAYER_ERROR", "MTR \n Playing Error.", "KKvMultiTrackRecorderView", 0],
    [56, "MTR_FILE_NAME", "MTR \n Input name incorrect.", "KKvMultiTrackRecorderView", 0],
    [57, "MTR_DUP_FILE_NAME", "Duplicate File Name", "KKvMultiTrackRecorderView", 0],
    [58, "MTR_ERASE_CURRENT_SONG", "Erase Current Song", "KKvMultiTrackRecorderView", 0],
    [59, "MTR_NO_CARD", "No SD Card", "KKvMultiTrackRecorderView", 0],
    [60, "MTR_WRITE_PROTECTION", "SD Card Protected.", "KKvMultiTrackRecorderView", 0],
    [61, "MTR_CARD_ERROR", "MTR Invalid SD Card. \n Please change the SD card.", "KKvMultiTrackRecorderView", 0],
    [62, "MTR_SHUT", "Shutdown Error.", "KKvMultiTrackRecorderView", 0],
    [63, "MTR_READ_BUSY", "Read Busy.", "KKvMultiTrackRecorderView", 0],
    [64, "MTR_WRITE_BUSY", "Write Busy.", "KKvMultiTrackRecorderView", 0],
    [65, "MTR_SYS_ROM", "MTR \n System ROM Error.", "KKvMultiTrackRecorderView", 0],
    [66, "MTR_FATAL_ERROR", "System Error 50.", "KKvMultiTrackRecorderView", 0],
    [67, "MTR_SYS_INI_ERR_CARD", "MTR Invalid SD Card. \n Please change the SD card.", "KKvMultiTrackRecorderView", 0],
    [68, "MTR_SYS_INI_ERR_CARD_PROTECT", "MTR Protected SD Card. \n Please unprotect the SD card.", "KKvMultiTrackRecorderView", 0],
    [69, "MTR_SYS_INI_ERR_FORMAT", "MTR SD Card Error. \n Please format the SD card.", "KKvMultiTrackMenuView", 0],
    [70, "MTR_SYS_INI_ERR_FAT", "MTR Format Error. \n Please format the SD card.", "KKvMultiTrackMenuView", 0],
    [71, "MTR_SYS_INI_ERR_NO_CARD", "No SD Card. \n Please set the SD card.", "KKvMultiTrackRecorderView", 0],
    [72, "MTR_SYS_INI_ERR_NO_MUSIC", "Music Not Found.", "KKvMultiTrackRecorderView", 0],
    [73, "MTR_SYS_INI_ERR_NO_SYS_FILE", "System File Not Found. \n Please format the SD card.", "KKvMultiTrackMenuView", 0],
    [74, "MTR_SYS_INI_ERR_SYS_FILE", "System File Not Found. \n Please format the SD card.", "KKvMultiTrackMenuView", 0],
    [75, "MTR_SYS_INI_ERR_SYS_ROM", "MTR \n System ROM Error.", "KKvMultiTrackRecorderView", 0],
    [76, "MTR_SYS_INI_ERR_FATAL", "Initialize Error.", "KKvMultiTrackRecorderView", 0],
    [77, "MTR_SYS_INI_ERR_NO_SONG", "Song Not Found.", "KKvMultiTrackRecorderView", 0],
    [78, "MTR_SYS_INI_ERR_SONG_OPEN", "Song Open Error.", "KKvMultiTrackRecorderView", 0],
    [79, "MTR_SYS_INI_ERR_MTR_FILE_SYS", "MTR System File Error.", "KKvMultiTrackRecorderView", 0],
    [80, "MTR_UNKNOWN_ERROR", "MTR Unknown Error. #{a1}", "KKvMultiTrackRecorderView", 0],
    [81, "MTR_CAUTION_SHORT_IO", "CAUTION \n IN/OUT point too short.", "KKvMultiTrackRecorderView", 0],
    [82, "MTR_CAUTION_NO_IO", "CAUTION \n Need to set an IN/OUT point.", "KKvMultiTrackRecorderView", 0],
    [83, "MTR_CAUTION_NO_MUSIC", "MTR \n No Playback File.", "KKvMultiTrackRecorderView", 0],
    [84, "MTR_CAUTION_NO_PLAYBACK_FILE", "MTR \n No Playback File.", "KKvMultiTrackRecorderView", 0],
    [85, "MTR_CAUTION_NO_CARD", "CAUTION \n No SD Card.", "KKvMultiTrackRecorderView", 0],
    [86, "MTR_CAUTION_WRITE_PROTECTION", "MTR Protected SD Card. \n Please unprotect the SD card.", "KKvMultiTrackRecorderView", 0],
    [87, "MTR_CAUTION_READ_ONLY", "MTR \n File Protected.", "KKvMultiTrackRecorderView", 0],
    [88, "MTR_CAUTION_AUTO_REC_MODE", "CAUTION \n Now AUTO REC mode.", "KKvMultiTrackRecorderView", 0],
    [89, "MTR_CAUTION_NO_REC_FUNCTION", "MTR cannot record. \n Please enable at least one REC READY track.", "KKvMultiTrackRecorderView", 0],
    [90, "MTR_CAUTION_AUTO_REC_OFF", "CAUTION \n AUTO REC OFF.", "KKvMultiTrackRecorderView", 0],
    [91, "MTR_CAUTION_MARK_FULL", "MTR \n Cannot MARK. (Limit Reached)", "KKvMultiTrackRecorderView", 0],
    [92, "MTR_CAUTION_NOT_ENOUGH_REMAIN", "CAUTION \n Remain time is not enough.", "KKvMultiTrackRecorderView", 0],
    [93, "MTR_CAUTION_CANT_STREAMING", "CAUTION \n Can't Streaming. (Play 96.0kHz FS)", "KKvMultiTrackRecorderView", 0],
    [94, "MTR_CAUTION_NOT_EMPTY", "CAUTION \n Not Empty.", "KKvMultiTrackRecorderView", 0],
    [95, "MTR_CAUTION_MARK_READ_ONRY", "MTR \n Cannot Execute.", "KKvMultiTrackRecorderView", 0],
    [96, "MTR_CAUTION_MARK_POSITION", "CAUTION \n Can't MARK. (File Length)", "KKvMultiTrackRecorderView", 0],
    [97, "MTR_CAUTION_DUPLICATE_NAME", "CAUTION \n Duplicate File Name.", "KKvMultiTrackRecorderView", 0],
    [98, "MTR_CAUTION_CANT_EXECUTE", "MTR \n Cannot Execute.", "KKvMultiTrackRecorderView", 0],
    [99, "MTR_CAUTION_TAKENAME_SHORT", "CAUTION \n File name is too short.", "KKvMultiTrackRecorderView", 0],
    [100, "MTR_UNKNOWN_CAUTION", "MTR \n Unknown Caution. #{a1}", "KKvMultiTrackRecorderView", 0],
    [101, "EXDANTE_CAUTION_CANNOT_SET_LINELEVEL", "QL-16N ID #{unit} INPUT {a2} cannot be set to LINE LEVEL.\nThis console does not have QL-16N ID #{unit} Pre Amp Control.", "KKvDanteIODeviceView", 1],
    [102, "MEMORYERROR_OUT_OF_MEMORY", "Insufficient memory. A system reboot is recommended to ensure stable operation.\n- The reboot should take less than a minute.\n- During system reboot audio and operation will be interrupted.", "KInformationView", 0],
    [103, "ST2110_PTP_REDUNDANT_LOST_LOST", "PTP Clock (PORT1&2) Lost. Switched to XR-VN21 internal.", "KST2110SetupView", 1],
    [104, "ST2110_PTP_REDUNDANT_LOST_LOST_CLEAR", {0: "PTP Master Changed to XR-VN21 Internal.", 1: "Configuration changed : Redundant → Switched", 2: "PTP Clock is regaind."}, "KST2110SetupView", 1],
    [105, "ST2110_PTP_REDUNDANT_LOCK_LOST", "PTP Clock (Port1) is locked. Port2 is no signal.", "KST2110SetupView", 1],
    [106, "ST2110_PTP_REDUNDANT_LOCK_LOST_CLEAR", {0: "PTP Master Changed to XR-VN21 Internal.", 1: "Configuration changed : Redundant → Switched", 2: "Port2 is regained.", 3: "Port1 is no signal."}, "KST2110SetupView", 1],
    [107, "ST2110_PTP_REDUNDANT_LOST_LOCK", "PTP Clock (Port2) is locked. Port1 is no signal.", "KST2110SetupView", 1],
    [108, "ST2110_PTP_REDUNDANT_LOST_LOCK_CLEAR", {0: "PTP Master Changed to XR-VN21 Internal.", 1: "Configuration changed : Redundant → Switched", 2: "Port1 is regained.", 3: "Port2 is no signal."}, "KST2110SetupView", 1],
    [109, "ST2110_PTP_REDUNDANT_LOCK_REGAIN", "PTP Clock (Port1) is locked. Port2 is regained.", "KST2110SetupView", 1],
    [110, "ST2110_PTP_REDUNDANT_REGAIN_LOCK", "PTP Clock (Port2) is locked. Port1 is regained.", "KST2110SetupView", 1],
    [111, "ST2110_PTP_SWITCHED_LOST", "PTP Clock Lost. Switched to XR-VN21 internal.", "KST2110SetupView", 1],
    [112, "ST2110_PTP_SWITCHED_LOST_CLEAR", {0: "PTP Master Changed to XR-VN21 Internal.", 1: "Configuration changed : Switched → Redundant", 2: "PTP Clock is regained."}, "KST2110SetupView", 1],
    [113, "ST2110_PTP_SWITCHED_LOCK", "PTP Clock is locked.", "KST2110SetupView", 1],
    [114, "DP_AC_NORMAL_DC_ERROR", "DC Power Fault.", "KKvPreferencesView", 1],
    [115, "DP_AC_ERROR_DC_NORMAL", "AC Power Fault.", "KKvPreferencesView", 1],
    [116, "DP_AC_ERROR_DC_ERROR", "AC and DC Power Fault.", "KKvPreferencesView", 1],
    [117, "DP_AC_NORMAL_DC_ERROR_CLEAR", {0: "Power Redundancy Check: OFF", 1: "DC Power Restored.", 2: "AC Power Fault."}, "KKvPreferencesView", 1],
    [118, "DP_AC_ERROR_DC_NORMAL_CLEAR", {0: "Power Redundancy Check: OFF", 1: "AC Power Restored.", 2: "DC Power Fault."}, "KKvPreferencesView", 1],
    [119, "DP_AC_ERROR_DC_ERROR_CLEAR", {0: "AC and DC Power Restored.", 1: "AC Power Restored.", 2: "DC Power Restored."}, "KKvPreferencesView", 1],
];

// Code 2 alone has a text of its own for the error popup.
var specialTexts = { 2: "{clock} clock regained. Can be re-synced to {clock}." };

var maxCode = 119;

function row(error) {
    if (typeof error !== "number" || error !== Math.floor(error) || error < 0 || error > maxCode)
        return null;
    return rows[error];
}

function template(error, info1) {
    var r = row(error);
    if (!r)
        return null;
    var m = r[2];
    if (typeof m === "string")
        return m;
    var pick = m[info1];
    return pick === undefined ? " " : pick;
}

// Fills the placeholders; fns supplies the text functions of the host.
function render(text, info1, info2, info3, fns) {
    return text.replace(/\{(\w+)\}/g, function (whole, key) {
        switch (key) {
        case "clock": return fns.clockMasterText(info1, info2);
        case "media": return fns.mediaText(info1);
        case "card1": return fns.slotCardSimpleText(info1);
        case "card2": return fns.slotCardText(info2);
        case "card3": return fns.slotCardText(info3);
        case "unit": return fns.unitIdString(info1);
        case "mounted": return fns.unitId(info1);
        case "a1": return String(info1);
        case "a2": return String(info2);
        }
        return whole;
    });
}
