#pragma once

#include "core/character/charactermodel.h"
#include "core/character/speakingcharacter.h"

#include <QElapsedTimer>
#include <QFont>
#include <QObject>
#include <QPoint>
#include <QList>
#include <QPointer>

#include <memory>

class CharacterBalloon;
class CharacterVoice;
class CharacterWindow;
class QPropertyAnimation;
class QTimer;
class QWindow;

// The program's own speaking character: a little wizard in a window of its
// own that plays the named animations, speaks through espeak-ng with a
// balloon, and travels over the screen.
class BuiltinCharacter final : public QObject, public SpeakingCharacter
{
    Q_OBJECT

public:
    explicit BuiltinCharacter(QObject *parent = nullptr);
    ~BuiltinCharacter() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    void setPosition(int left, int top) override;
    void show() override;
    void hide() override;
    bool visible() const override;
    void stop() override;
    void play(const QString &animation) override;
    void speak(const QString &text, const QString &shown = QString()) override;
    void moveTo(int x, int y, int milliseconds = -1) override;
    void setLanguageId(int languageId) override;
    int languageId() const override { return m_languageId; }
    void setBalloonFont(const QString &fontName, int charset) override;
    void standOver(QWidget *window) override;

    // Lets time pass; the character's own timer calls this, tests may too.
    void tick(int milliseconds);

    const CharacterModel &model() const { return m_model; }
    QWidget *window() const;
    QWidget *balloon() const;
    // The text the balloon shows now; empty while it is hidden.
    QString balloonText() const;
    // The program window the character stands over now.
    QWindow *owner() const;

private:
    void speechStarted(const CharacterModel::Speech &speech);
    void speechEnded(int id);
    void voiceReady(int id, int milliseconds);
    void refresh();
    void wake();
    QRect placement() const;
    // Stands the character at its wanted place, or as near as it fits on the screen.
    void place();
    // The screen's area for windows (without panels) where the character would stand at `point`.
    QRect availableArea(QPoint point) const;
    bool isOwnWindow(const QObject *object) const;
    void belongTo(QWindow *owner);
    // The program window that takes the character when its owner closes: the
    // nearest open one of the windows it stood over, else any open one.
    QWindow *successor(const QList<QPointer<QWindow>> &below) const;
    void bringToFront();

    CharacterModel m_model;
    std::unique_ptr<CharacterWindow> m_window;
    std::unique_ptr<CharacterBalloon> m_balloon;
    CharacterVoice *m_voice;
    QTimer *m_timer;
    QPropertyAnimation *m_move;
    QElapsedTimer m_clock;
    // The program window the character stands over, and where that was.
    QPointer<QWindow> m_owner;
    QPoint m_ownerPosition;
    // Where the character's window is meant to stand; it is kept on the
    // screen, and comes back here when room is made again.
    QPoint m_wanted;

    int m_languageId = 1033;
    QFont m_balloonFont;
    int m_waitingForVoice = 0;
};
