#pragma once

#include "core/store/de.h"
#include "fixture.h"

#include <QFile>

// Points the services at the program folder's own vocabulary database, which
// the benchmarks time against; false when there is none to open.
inline bool useProgramDatabase(TestServices &t)
{
    const QString database = QStringLiteral(TOLVAMO_PROGRAM_DIR "/tolvamo.dat");
    if (!QFile::exists(database))
        return false;
    t.de.Connection1.ConnectionString = connectionStringFor(database);
    return t.de.Connection1.check();
}
