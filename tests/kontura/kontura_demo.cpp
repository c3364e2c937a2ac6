// A window with picture buttons of several shapes, to look at their up,
// hover and down looks by hand or in a screenshot.
#include "kontura/cmdgrafbutton.h"
#include "kontura/controlfactory.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

using kontura::cmdGrafButton;

namespace {

enum class Outline { Pill, Circle, Star };

QPixmap drawPicture(Outline outline, QSize size, const QColor &top, const QColor &bottom)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Edges stay aliased: anti-aliased edges would leave a fringe of
    // almost-white pixels inside the shape.
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    painter.setBrush(fill);
    painter.setPen(QPen(bottom.darker(140), 2));
    const QRectF box = QRectF(QPointF(1, 1), size - QSizeF(2, 2));
    switch (outline) {
    case Outline::Pill:
        painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
        break;
    case Outline::Circle:
        painter.drawEllipse(box);
        break;
    case Outline::Star: {
        QPainterPath star;
        const QPointF c = box.center();
        for (int i = 0; i < 10; ++i) {
            const qreal r = (i % 2 ? 0.45 : 1.0) * box.width() / 2;
            const qreal a = M_PI / 2 + i * M_PI / 5;
            const QPointF p(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
            i ? star.lineTo(p) : star.moveTo(p);
        }
        star.closeSubpath();
        painter.drawPath(star);
        break;
    }
    }
    return picture;
}

cmdGrafButton *addButton(QWidget *host, Outline outline, QSize size, const QString &caption, QPoint pos)
{
    auto *button = qobject_cast<cmdGrafButton *>(
        kontura::createControl(QString::fromLatin1(kontura::cmdGrafButtonClassName), host));
    button->move(pos);
    button->setPictureUp(drawPicture(outline, size, QColor(120, 170, 230), QColor(40, 90, 170)));
    button->setPictureMove(drawPicture(outline, size, QColor(150, 220, 150), QColor(50, 140, 60)));
    button->setPictureDown(drawPicture(outline, size, QColor(240, 180, 90), QColor(190, 100, 20)));
    QFont font(QStringLiteral("Liberation Sans"), 12, QFont::Bold);
    button->setFont(font);
    button->setForeColor(0x00FFFFF0);
    button->setForeColorMove(0x00003300);
    button->setForeColorDown(0x00002060);
    button->setCaption(caption);
    return button;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Picture buttons"));
    window.resize(560, 260);
    window.setStyleSheet(QStringLiteral("background: #f3ead8"));
    QList<cmdGrafButton *> buttons{
        addButton(&window, Outline::Pill, {192, 46}, QStringLiteral("Practice"), {20, 40}),
        addButton(&window, Outline::Circle, {90, 90}, QStringLiteral("Go"), {240, 20}),
        addButton(&window, Outline::Star, {130, 130}, QStringLiteral("Star"), {360, 10}),
        addButton(&window, Outline::Pill, {140, 46}, QStringLiteral("Exit"), {20, 150}),
    };
    buttons[3]->setAlignText(cmdGrafButton::m_def_AlignText::Right);
    auto *log = new QLabel(&window);
    log->setGeometry(200, 200, 340, 40);
    for (auto *button : buttons) {
        QObject::connect(button, &cmdGrafButton::MouseUp, log,
                         [log, button] { log->setText(QStringLiteral("MouseUp on ") + button->Caption()); });
    }
    window.show();
    return app.exec();
}
