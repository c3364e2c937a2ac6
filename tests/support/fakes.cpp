/*
 * Records what the window code asks of the sound, character, loader, random and dialog services,
 * so tests can compare the records afterwards. FakeCharacter turns each call into one text line in
 * calls, and FakeDialogs runs each modal window through the handler that a test sets.
 */
#include "fakes.h"

#include <QFileInfo>

QStringList FakeSound::files() const
{
    // Drops the folder with QFileInfo, so tests do not depend on where the program folder lies.
    QStringList names;
    for (const Played &p : played)
        names << QFileInfo(p.path).fileName();
    return names;
}

void FakeCharacter::setPosition(int l, int t)
{
    left = l;
    top = t;
    calls << QStringLiteral("position %1,%2").arg(l).arg(t);
}

void FakeCharacter::show()
{
    shown = true;
    calls << QStringLiteral("show");
}

void FakeCharacter::hide()
{
    shown = false;
    calls << QStringLiteral("hide");
}

void FakeCharacter::stop()
{
    calls << QStringLiteral("stop");
}

void FakeCharacter::play(const QString &animation)
{
    calls << QStringLiteral("play ") + animation;
}

void FakeCharacter::speak(const QString &text, const QString &shownText)
{
    calls << QStringLiteral("speak ") + text;
    balloonTexts << shownText;
}

void FakeCharacter::moveTo(int x, int y, int milliseconds)
{
    // The milliseconds are recorded as given, so a call without a time shows -1, e.g. "moveTo
    // 1,500,-1".
    calls << QStringLiteral("moveTo %1,%2,%3").arg(x).arg(y).arg(milliseconds);
}

void FakeCharacter::setLanguageId(int languageId)
{
    language = languageId;
    calls << QStringLiteral("languageId %1").arg(languageId);
}

void FakeCharacter::setBalloonFont(const QString &fontName, int charset)
{
    calls << QStringLiteral("balloon %1,%2").arg(fontName).arg(charset);
}

QStringList FakeCharacter::callsStartingWith(const QString &prefix) const
{
    QStringList matching;
    for (const QString &call : calls) {
        if (call.startsWith(prefix))
            matching << call;
    }
    return matching;
}

SpeakingCharacter *FakeCharacterLoader::load(const QString &name, const QString &file)
{
    // Records "name|file", e.g. "Merlin|Merlin.acs", even when the load is made to fail.
    loads << name + QLatin1Char('|') + file;
    // Hands out the one member character each time, so a test inspects the same object that the
    // code under test drives.
    return fails ? nullptr : &character;
}

double FakeRandom::next()
{
    if (values.isEmpty())
        return 0.0;
    // Wraps around with the modulo: with values {0.5, 0.25}, the calls give 0.5, 0.25, 0.5, and so
    // on.
    return values.at(position++ % values.size());
}

QMessageBox::StandardButton FakeDialogs::message(QMessageBox::Icon icon, const QString &title,
                                                 const QString &text, QMessageBox::StandardButtons buttons)
{
    messages.push_back({icon, title, text, buttons});
    // Queued answers are used first, oldest first; once the queue is empty, Yes is given if
    // offered, otherwise Ok.
    if (!answers.isEmpty())
        return answers.takeFirst();
    return buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
}

int FakeDialogs::exec(QDialog &dialog)
{
    // Recorded before the handler check, so a window shows up in opened even when no handler runs
    // it.
    opened << QString::fromLatin1(dialog.metaObject()->className());
    if (!onExec)
        return QDialog::Rejected;
    // Shown without a modal loop so that the handler can test visibility and give it focus. The
    // result returned is whatever a button set before closing the dialog.
    dialog.show();
    onExec(dialog);
    return dialog.result();
}
