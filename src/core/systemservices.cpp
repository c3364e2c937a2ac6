/*
 * The clock reads the local time of day, and the random source is seeded from the wall clock in
 * milliseconds, both when it is built and on each reseed.
 */
#include "core/systemservices.h"

#include <QDateTime>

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
