#pragma once

#include "core/pictureprefetch.h"
#include "core/ui/programfonts.h"

#include <QString>

class QApplication;

// The program's first milliseconds, as main and the start-up benchmark run
// them. Made before QApplication: the font configuration is read and the
// first window's pictures (the Dictionary's for the command line "d", else
// the menu's) and the icon's are decoded, each on a thread of its own, while
// Qt connects to the display. qtStarted() follows QApplication: the
// program's names, its stand-in fonts, and its icon once the first window has
// been painted. Lives as long as the program, so that the window finds its
// pictures.
class ProgramStart
{
public:
    explicit ProgramStart(const QString &commandLine);
    void qtStarted(QApplication &app);

private:
    FontConfigurationPreload m_fonts;
    PicturePrefetch m_pictures;
};
