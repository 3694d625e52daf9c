#pragma once

class QString;

// Until the window's first frame only the application's own fonts are known:
// listing the system's fonts (a thousand and more) is the largest single cost
// of a start, and the connection screen draws with the application's fonts
// alone. The system's fonts, the fallbacks for scripts those lack, join after
// the first frame. Without fontconfig, or with a configuration of the user's
// own (FONTCONFIG_FILE), both calls do nothing and every font is known at once.

// Before the application object is made: fontconfig keeps the system's rules
// (substitutes, hinting, antialiasing) but lists no system font folder.
void deferSystemFonts();

// The full system configuration again, and Qt's font list made anew on next
// use. `anyFontFile` is one of the application's font files (Qt forgets its
// list only when an application font goes). Safe to call more than once.
void addSystemFonts(const QString& anyFontFile);

// True while only the application's fonts are listed.
bool systemFontsDeferred();
