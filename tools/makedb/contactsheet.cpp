#include "contactsheet.h"

#include "emojipicture.h"

#include <QPainter>

namespace {
constexpr int Columns = 6;
constexpr int CellWidth = 190;
constexpr int PictureWidth = 120;
constexpr int PictureHeight = PictureWidth * emojipicture::Height / emojipicture::Width;
constexpr int LineHeight = 16;
constexpr int CellHeight = PictureHeight + 6 * LineHeight + 16;
constexpr int Header = 64;
} // namespace

QImage contactSheet(const vocabulary::Theme &theme)
{
    const int rows = int((theme.words.size() + Columns - 1) / Columns);
    QImage sheet(Columns * CellWidth, Header + rows * CellHeight, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(22);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(10, 4, sheet.width() - 20, 30), Qt::AlignVCenter,
                     QStringLiteral("%1. %2 %3 (%4 words)")
                         .arg(theme.id)
                         .arg(theme.entry.texts.value(0), theme.entry.emoji)
                         .arg(theme.words.size()));
    title.setPixelSize(15);
    title.setBold(false);
    painter.setFont(title);
    painter.drawText(QRect(10, 34, sheet.width() - 20, 24), Qt::AlignVCenter,
                     theme.entry.texts.join(QStringLiteral(" / ")));
    QFont text(QStringLiteral("Liberation Sans"));
    text.setPixelSize(12);
    painter.setFont(text);
    for (int i = 0; i < theme.words.size(); ++i) {
        const vocabulary::Entry &word = theme.words.at(i);
        const QPoint cell((i % Columns) * CellWidth, Header + (i / Columns) * CellHeight);
        const QImage picture = emojipicture::render(word.emoji, QColor(0xFF, 0xF8, 0xE1));
        const QRect pictureRect(cell.x() + (CellWidth - PictureWidth) / 2, cell.y() + 4, PictureWidth, PictureHeight);
        if (!picture.isNull())
            painter.drawImage(pictureRect, picture);
        painter.setPen(QColor(0xCC, 0xCC, 0xCC));
        painter.drawRect(QRect(cell, QSize(CellWidth - 1, CellHeight - 1)));
        painter.setPen(Qt::black);
        for (int l = 0; l < vocabulary::Languages.size(); ++l) {
            const QRect line(cell.x() + 6, pictureRect.bottom() + 4 + l * LineHeight, CellWidth - 12, LineHeight);
            painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                             vocabulary::Languages.at(l) + QStringLiteral(": ") + word.texts.value(l));
        }
    }
    return sheet;
}
