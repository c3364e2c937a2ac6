/*
 * Maps the windows' Windows font names to Liberation fonts, and runs fontconfig's FcInit on its
 * own thread, which the destructor joins.
 */
#include "core/ui/programfonts.h"

#include <QFont>

#include <fontconfig/fontconfig.h>

void installProgramFonts()
{
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

FontConfigurationPreload::FontConfigurationPreload() : m_thread([] { FcInit(); }) {}

FontConfigurationPreload::~FontConfigurationPreload()
{
    // Joining here keeps the thread from outliving the object.
    m_thread.join();
}
