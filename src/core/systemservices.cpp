#include "core/systemservices.h"

#include <QDateTime>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

double SystemClock::secondsSinceMidnight() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

int SystemClock::hour() const
{
    return QTime::currentTime().hour();
}

SystemRandom::SystemRandom()
{
    reseed();
}

double SystemRandom::next()
{
    return m_generator.generateDouble();
}

void SystemRandom::reseed()
{
    m_generator.seed(quint32(QDateTime::currentMSecsSinceEpoch()));
}

QMessageBox::StandardButton SystemDialogs::message(QMessageBox::Icon icon, const QString &title,
                                                   const QString &text,
                                                   QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons);
    return QMessageBox::StandardButton(box.exec());
}

int SystemDialogs::exec(QDialog &dialog)
{
    return dialog.exec();
}

QSize SystemDialogs::screenSize() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}
