#pragma once

#include <QList>
#include <QString>

// Which of a folder's fonts to add: all of them, those the connection screen
// draws its first frame with, or all the others (added after that frame).
enum class AppFontSet { All, FirstFrame, Rest };

// Adds those fonts of the folder and returns the ids of those added. A font the
// window needs that is missing, and a file the font database refuses, each get
// a log line. WvDataManager::loadApplicationFonts adds them all.
QList<int> addApplicationFonts(const QString& folder, AppFontSet set);
