#pragma once

#include "train/trainrules.h"

#include "core/quiz/counters.h"

#include <QPoint>

#include <array>

// The train game as a model that the window's timer advances one tick at a
// time: each question is one pass of the train from outside the left edge
// until it has left the right one. A right hit sends the train off at the
// leaving step; a pass without any shot counts as a wrong answer. Pausing
// keeps everything where it stands.
class TrainGame
{
public:
    // What a shot did.
    enum class Shot {
        Ignored,     // paused, leaving, over, or beside every wagon that carries a word
        Right,       // the asked word's wagon, shot for the first time
        Wrong,       // another wagon, shot for the first time
        AlreadyShot, // a wagon hit before in this pass
    };

    // What one tick did besides moving the train.
    struct Tick
    {
        bool moved = false;        // the train moved and is to be drawn
        bool missed = false;       // a train left without any shot: WrongCount grew
        bool nextQuestion = false; // a new train is ready at the left for QuestionNumber
        bool over = false;         // the last train has left: the game is over
    };

    // The first question, at the chosen speed; counters at 0.
    void start(trainrules::Questions questions, int speedLevel);

    Tick tick();
    Shot shoot(const QPoint &click);
    // Level 0..2 (anything else counts as 0). It applies at once, or from
    // the next train while this one leaves after a right hit.
    void chooseSpeed(int level);
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }

    bool paused() const { return m_paused; }
    bool leaving() const { return m_Step == trainrules::LeavingStep; }
    bool over() const { return m_over; }

    const trainrules::Questions &questions() const { return m_questions; }
    int QuestionCount() const { return m_questions.count(); }
    int QuestionNumber() const { return m_QuestionNumber; }
    // The word asked now, and the words wagons 1..4 show (0: empty).
    int askedWord() const { return m_questions.asked(m_QuestionNumber); }
    int wordOn(int wagon) const { return m_questions.wordOn(askedWord(), wagon); }
    int rightWagon() const { return m_questions.rightWagon(askedWord()); }
    bool WagonShot(int wagon) const;

    const Counters &counters() const { return m_counters; }
    int speedLevel() const { return m_level; }
    int ChosenStep() const { return trainrules::ChosenStep(m_level); }
    int Step() const { return m_Step; }
    int TrainLeft() const { return m_TrainLeft; }
    int TrainTop() const { return trainrules::TrainTop; }
    QPoint trainTopLeft() const { return {m_TrainLeft, trainrules::TrainTop}; }
    int Frame() const { return m_Frame; }
    int TickPhase() const { return m_TickPhase; }

private:
    bool anyWagonShot() const;
    void nextTrain();

    trainrules::Questions m_questions;
    Counters m_counters;
    int m_QuestionNumber = 0;
    int m_level = 0;
    int m_Step = 0;
    int m_TrainLeft = trainrules::TrainStart;
    int m_Frame = 0;
    int m_TickPhase = 0;
    std::array<bool, trainrules::Wagons> m_WagonShot{};
    bool m_paused = false;
    bool m_over = false;
};
