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

// Points the services at the program's database and makes its theme with the
// most words the current one; false when there is no database or no word.
inline bool useLargestTheme(TestServices &t)
{
    if (!useProgramDatabase(t))
        return false;
    Recordset &count = t.de.rswrd;
    if (De::requery(count, QStringLiteral("select tema, count(*) as n from wrd group by tema order by n desc")) < 1)
        return false;
    count.MoveFirst();
    t.state.CurrentTheme = qint16(count.integer(QStringLiteral("tema")));
    return true;
}
