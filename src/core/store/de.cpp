#include "core/store/de.h"

#include "core/store/languages.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>

De::De()
    : rswrd(Connection1, QStringLiteral("select * from wrd")),
      rstema(Connection1, queries::AllThemes),
      rsdict(Connection1, QStringLiteral("SELECT en AS pl,wid FROM wrd")),
      rsPICT(Connection1, QStringLiteral("select * from wrd where tema=-1"))
{
}

int De::requery(Recordset &set, const QString &source, const QVariantList &parameters)
{
    set.Source = source;
    set.Parameters = parameters;
    set.Open();
    return set.RecordCount();
}

QString connectionStringFor(const QString &databasePath)
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=")
           + databasePath;
}

namespace queries {

QString ThemeById(int theme)
{
    return QStringLiteral("select * from tema where tema=") + QString::number(theme);
}

QString WordsOfTheme(int theme)
{
    return QStringLiteral("select * from wrd where tema=") + QString::number(theme);
}

Search DictionarySearch(const QString &code, const QString &typed)
{
    if (!languages::isCode(code))
        return {};
    QString pattern = typed;
    pattern.replace(QLatin1Char('?'), QLatin1Char('%'));
    pattern.remove(QLatin1Char('"'));
    pattern += QLatin1Char('%');
    return {QStringLiteral("SELECT ") + code + QStringLiteral(" AS pl,wid FROM wrd WHERE ") + code
                + QStringLiteral(" like ? order by ") + code,
            pattern};
}

QString Translation(const QString &code, int wordId)
{
    if (!languages::isCode(code))
        return {};
    return QStringLiteral("select ") + code + QStringLiteral(" as sl,rasm from wrd where wid=")
           + QString::number(wordId);
}

} // namespace queries

QPixmap LoadBlobPicture(const Recordset &set, const QString &field, const QSize &shownAt)
{
    // Decoded from memory: nothing is written, so no other program or second
    // copy of this one can see or redirect the bytes.
    QByteArray bytes = set.blob(field);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A picture is refused by the size it claims before any pixel is decoded:
    // a damaged file can claim 40000 x 40000 in a few bytes.
    const QSize stored = reader.size();
    if (stored.isValid() && (stored.width() > LargestPictureSide || stored.height() > LargestPictureSide))
        return {};
    const bool scaled = shownAt.isValid() && !shownAt.isEmpty();
    if (!scaled)
        return QPixmap::fromImage(reader.read());
    if (!stored.isValid() || reader.format() != "jpeg") {
        // Scaled once, while decoding where the format can.
        reader.setScaledSize(shownAt);
        return QPixmap::fromImage(reader.read());
    }
    // A JPEG decodes at eighths of its size for little more than the cost of
    // the pixels it yields: read it at the smallest such size that still
    // covers the shown one, then filter the rest of the way.
    const double scale = std::max(double(shownAt.width()) / stored.width(),
                                  double(shownAt.height()) / stored.height());
    const int eighths = std::clamp(int(std::ceil(8 * scale)), 1, 8);
    reader.setScaledSize(QSize((stored.width() * eighths + 7) / 8, (stored.height() * eighths + 7) / 8));
    const QImage decoded = reader.read();
    if (decoded.isNull() || decoded.size() == shownAt)
        return QPixmap::fromImage(decoded);
    QImage picture(shownAt, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(picture.rect(), decoded);
    painter.end();
    return QPixmap::fromImage(picture);
}
