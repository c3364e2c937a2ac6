#pragma once

#include "train/traingame.h"
#include "train/trainscene.h"

#include "core/ui/fixedwindow.h"

#include <QFont>
#include <QVector>

#include <memory>

class QLabel;
class QMouseEvent;
class QKeyEvent;
class QTimer;
class TrainView;
struct Services;

// The Game section: a train of four wagons crosses the window once per word
// of the current theme; the cloud shows the word in the secondary language
// and the user shoots the wagon that carries its translation. The window
// wires its controls, its tick timer and the mouse to the game model and
// draws the model's train through the scene.
//
// The game reads the words when it is made. With no words it shows "There
// are no words in this theme" and is not Loaded(): the caller must not show it.
class frmtrain final : public FixedWindow
{
    Q_OBJECT

public:
    explicit frmtrain(Services &services, QWidget *parent = nullptr);
    ~frmtrain() override;

    bool Loaded() const { return m_loaded; }
    const TrainGame &game() const { return m_game; }
    const TrainScene &scene() const { return *m_scene; }
    // The tick timer; a test advances the game by calling Timer1_Timer itself.
    QTimer *Timer1() const { return m_Timer1; }
    void Timer1_Timer();

    // The period of the tick: about the display's, so that the slowest
    // train crosses the window in about eleven seconds.
    static constexpr int TickInterval = 16;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void setCaptions();
    bool loadWords();
    void imgSpeedClick_Click(int level);
    void PaintPar(int Index);
    void PaintSmile(int Parovoz, bool Smile);
    void drawTrain();
    void shoot(const QPoint &at);
    void gunshot();
    bool keyPressed(const QKeyEvent &event);
    void cmdPause_MouseUp();
    void cmdPlay_MouseUp();
    void cmdQuestion_MouseUp();
    void cmdClose_MouseUp();
    void gameOver();
    void closeGame();
    void showCounters();

    // One word of the theme as the wagons and the cloud need it.
    struct Word
    {
        QString primary;   // stored form
        QString secondary; // stored form
    };

    Services &m_services;
    bool m_loaded = false;
    bool m_CharacterWasVisible = false;
    int m_primaryCharset = 0;
    int m_secondaryCharset = 0;
    TrainGame m_game;
    std::unique_ptr<TrainScene> m_scene;
    TrainView *m_view = nullptr;
    QTimer *m_Timer1 = nullptr;
    QVector<Word> m_words;
    // The cloud word's own font, before any word shrank it.
    QFont m_cloudFont;
    // Controls of the description, children of the window.
    QLabel *m_lblQuest = nullptr;
    QLabel *m_lblQuestShadow = nullptr;
    QLabel *m_lblQNum = nullptr;
    QLabel *m_lblTryNum = nullptr;
    QLabel *m_lblFoundNum = nullptr;
    kontura::cmdGrafButton *m_cmdPause = nullptr;
    kontura::cmdGrafButton *m_cmdPlay = nullptr;
    QVector<QLabel *> m_imgSpeed;
    QVector<QLabel *> m_imgSpeedClick;
};

// The game as the main menu's section factory makes it: null when the theme
// has no words (the message has been shown).
std::unique_ptr<frmtrain> LoadTrain(Services &services, QWidget *parent);
