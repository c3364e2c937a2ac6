#pragma once

#include "core/services.h"

#include <QRandomGenerator>

// The services of a running program: the real clock, random numbers,
// message boxes and modal windows.
class SystemClock final : public Clock
{
public:
    double secondsSinceMidnight() const override;
    int hour() const override;
};

class SystemRandom final : public RandomSource
{
public:
    SystemRandom();
    double next() override;
    void reseed() override;

private:
    QRandomGenerator m_generator;
};

class SystemDialogs final : public Dialogs
{
public:
    QMessageBox::StandardButton message(QMessageBox::Icon icon, const QString &title,
                                        const QString &text,
                                        QMessageBox::StandardButtons buttons) override;
    int exec(QDialog &dialog) override;
    QSize screenSize() const override;
};
