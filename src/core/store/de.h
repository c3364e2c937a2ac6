#pragma once

#include "core/store/connection.h"
#include "core/store/recordset.h"

#include <QPixmap>

// The data environment: the one connection to the vocabulary database and the
// four result sets the windows share.
class De
{
public:
    De();

    Connection Connection1;
    Recordset rswrd;   // words of the current theme
    Recordset rstema;  // themes
    Recordset rsdict;  // the Dictionary's word list
    Recordset rsPICT;  // the Dictionary's translation and picture

    // Every use: sets the query text and opens the set anew. Returns the row count.
    static int requery(Recordset &set, const QString &source, const QVariantList &parameters = {});
};

// The connection string that points the data environment at a database file.
QString connectionStringFor(const QString &databasePath);

// Query texts of the program. Numbers are written in decimal without blanks.
namespace queries {
inline const QString AllThemes = QStringLiteral("select * from tema");
QString ThemeById(int theme);
QString WordsOfTheme(int theme);

// The Dictionary's search: the typed text becomes a bound pattern, with every
// "?" standing for any run of characters and double quotes removed; the
// language code names the column. Empty source for a code that is not one of the six.
struct Search
{
    QString source;
    QString pattern;
};
Search DictionarySearch(const QString &code, const QString &typed);
QString Translation(const QString &code, int wordId);
} // namespace queries

// The picture held in a blob field of the current row, decoded in memory and,
// when a size is given, decoded straight to the size it is shown at (a JPEG
// reads only as many of its pixels as that size needs). A null pixmap when
// the bytes are empty, no picture, or a picture claiming more than
// LargestPictureSide pixels on a side.
inline constexpr int LargestPictureSide = 8192;
QPixmap LoadBlobPicture(const Recordset &set, const QString &field, const QSize &shownAt = {});
