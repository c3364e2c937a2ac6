/*
 * Runs the train game model. start resets the counters and puts the first train just outside the
 * left edge. Each tick moves the train by the current step and, once it has passed the right edge,
 * moves on to the next question or ends the game. shoot turns a click into a hit on one wagon. The
 * step holds the speed; a right hit swaps it for the leaving step, which marks the train as
 * leaving and blocks further shots until nextTrain restores the chosen step.
 */
#include "train/traingame.h"

#include <algorithm>

using namespace trainrules;

void TrainGame::start(Questions questions, int speedLevel)
{
    m_questions = std::move(questions);
    m_counters.reset();
    m_Frame = 0;
    m_TickPhase = 0;
    m_paused = false;
    m_over = m_questions.count() < 1;
    // Cleared before chooseSpeed so that a leaving step left over from a former game cannot stop
    // the chosen speed from applying.
    m_Step = 0;
    chooseSpeed(speedLevel);
    m_QuestionNumber = m_over ? 0 : 1;
    m_TrainLeft = TrainStart;
    m_WagonShot.fill(false);
}

void TrainGame::chooseSpeed(int level)
{
    m_level = level >= 0 && level < SpeedLevels ? level : 0;
    if (!leaving())
        m_Step = trainrules::ChosenStep(m_level);
}

TrainGame::Tick TrainGame::tick()
{
    Tick result;
    if (m_paused || m_over)
        return result;
    m_TrainLeft += m_Step;
    // TickPhase runs 0..3, and Frame steps only when the phase reaches 3, so the animation frame
    // changes once every four ticks.
    if (++m_TickPhase > 3)
        m_TickPhase = 0;
    if (m_TickPhase == 3 && ++m_Frame > 3)
        m_Frame = 0;
    // The pass ends once the left edge is more than one step past the window's right edge, e.g.
    // beyond 804 at level 1.
    if (m_TrainLeft > WindowWidth + m_Step) {
        // A train that leaves with no shot at all counts as one wrong answer; one wrong shot
        // already counted.
        if (!anyWagonShot()) {
            m_counters.countWrong();
            result.missed = true;
        }
        if (m_QuestionNumber >= m_questions.count()) {
            m_over = true;
            result.over = true;
            return result;
        }
        nextTrain();
        result.nextQuestion = true;
    }
    result.moved = true;
    return result;
}

void TrainGame::nextTrain()
{
    m_WagonShot.fill(false);
    ++m_QuestionNumber;
    m_TrainLeft = TrainStart;
    m_Step = trainrules::ChosenStep(m_level);
}

TrainGame::Shot TrainGame::shoot(const QPoint &click)
{
    if (m_paused || m_over || leaving())
        return Shot::Ignored;
    const int wagon = hitWagon(click, trainTopLeft());
    // An empty wagon of a small theme is no target.
    if (wagon == 0 || wordOn(wagon) == 0)
        return Shot::Ignored;
    // Wagons are numbered 1..4 but stored from index 0.
    bool &shot = m_WagonShot[wagon - 1];
    if (shot)
        return Shot::AlreadyShot;
    shot = true;
    if (wagon == rightWagon()) {
        m_counters.countRight();
        // The leaving step also makes leaving() true, which ignores later shots at this train.
        m_Step = LeavingStep;
        return Shot::Right;
    }
    m_counters.countWrong();
    return Shot::Wrong;
}

bool TrainGame::WagonShot(int wagon) const
{
    return wagon >= 1 && wagon <= Wagons && m_WagonShot[wagon - 1];
}

bool TrainGame::anyWagonShot() const
{
    return std::any_of(m_WagonShot.begin(), m_WagonShot.end(), [](bool shot) { return shot; });
}
