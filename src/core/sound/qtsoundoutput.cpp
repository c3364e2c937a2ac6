#include "core/sound/qtsoundoutput.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

QtSoundOutput::QtSoundOutput(QObject *parent) : QObject(parent), m_effect(new QSoundEffect(this)) {}

void QtSoundOutput::play(const QString &path, bool repeat)
{
    m_effect->stop();
    // A missing file must not leave the previous sound ready to start again.
    if (!QFileInfo(path).isFile()) {
        m_effect->setSource(QUrl());
        return;
    }
    const QUrl source = QUrl::fromLocalFile(path);
    if (m_effect->source() != source)
        m_effect->setSource(source);
    m_effect->setLoopCount(repeat ? int(QSoundEffect::Infinite) : 1);
    // Starts as soon as the file is loaded; an unplayable file stays silent.
    m_effect->play();
}

void QtSoundOutput::stop()
{
    m_effect->stop();
}
