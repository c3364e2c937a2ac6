/*
 * Runs the train shooting game for the current theme. The constructor creates a TrainScene drawn
 * by a TrainView behind the form's controls, a precise timer at TickInterval, the speed pictures
 * tagged with their level, button handlers and a key preview, then runs Form_Load. Form_Load hides
 * the speaking character, sets captions and counters, restores the stored speed and loads the
 * theme's words; with words it starts the TrainGame, paints the first question and starts the
 * timer. Each tick redraws counters, the next question or the train as the game reports, and a
 * press on the window is a shot the game scores. Pause, play, help and close stop and restart the
 * timer and the train cue; closeGame closes the words recordset, shows the character again and
 * accepts.
 */
#include "train/frmtrain.h"

#include "train/trainrules.h"
#include "train/traintexts.h"
#include "train/trainview.h"

#include "core/character/speakingcharacter.h"
#include "core/databaseerror.h"
#include "core/module1.h"
#include "core/programfolder.h"
#include "core/services.h"
#include "core/settingsstore.h"
#include "core/sound/playcue.h"
#include "core/store/de.h"
#include "core/store/languages.h"
#include "core/store/storedtext.h"
#include "core/ui/controlcharset.h"
#include "core/ui/fittext.h"
#include "core/ui/keypreview.h"
#include "core/ui/timerguard.h"
#include "smallwindows/frmexit.h"
#include "smallwindows/frmgameover.h"
#include "smallwindows/frmhelp.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

using namespace trainrules;

namespace {

// The settings key of the chosen speed, stored as a decimal number.
const QString SpeedKey = QStringLiteral("ParSpeed");
// Captions wider than their labels ("Неправильно:") shrink down to this size.
constexpr double SmallestCaptionSize = 8.0;
constexpr double SmallestCloudSize = 9.0;
// Marks the speed pictures for eventFilter; its value is the speed level.
const char SpeedProperty[] = "speedLevel";

QFont wagonFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(9);
    font.setBold(true);
    return font;
}

QCursor sightCursor()
{
    const QPixmap sight = programPicture(QStringLiteral("cursor_sight"));
    // The hotspot is the picture's centre, so a shot lands where the sight's middle points; a
    // missing picture falls back to the cross cursor.
    return sight.isNull() ? QCursor(Qt::CrossCursor) : QCursor(sight, sight.width() / 2, sight.height() / 2);
}

} // namespace

frmtrain::frmtrain(Services &services, QWidget *parent)
    : FixedWindow(QStringLiteral(":/train/frmtrain.json"), parent)
    , m_services(services)
    , m_scene(std::make_unique<TrainScene>(TrainScene::programPictures()))
{
    setObjectName(QStringLiteral("frmtrain"));
    m_view = new TrainView(*m_scene, this);
    // The scene view goes behind every control the form description created.
    m_view->lower();
    setCursor(sightCursor());

    m_Timer1 = new QTimer(this);
    m_Timer1->setObjectName(QStringLiteral("Timer1"));
    // A precise timer keeps the tick interval close to exact, so the train's speed stays steady.
    m_Timer1->setTimerType(Qt::PreciseTimer);
    m_Timer1->setInterval(TickInterval);
    connect(m_Timer1, &QTimer::timeout, this, &frmtrain::Timer1_Timer);

    m_lblQuest = require<QLabel>(QStringLiteral("lblQuest"));
    m_lblQuestShadow = require<QLabel>(QStringLiteral("lblQuestShadow"));
    m_lblQNum = require<QLabel>(QStringLiteral("lblQNum"));
    m_lblTryNum = require<QLabel>(QStringLiteral("lblTryNum"));
    m_lblFoundNum = require<QLabel>(QStringLiteral("lblFoundNum"));
    m_cmdPause = require<kontura::cmdGrafButton>(QStringLiteral("cmdPause"));
    m_cmdPlay = require<kontura::cmdGrafButton>(QStringLiteral("cmdPlay"));
    for (int level = 0; level < SpeedLevels; ++level) {
        m_imgSpeed << require<QLabel>(QStringLiteral("imgSpeed%1").arg(level));
        m_imgSpeedClick << require<QLabel>(QStringLiteral("imgSpeedClick%1").arg(level));
    }
    // A click on a speed animal or on its highlight chooses that speed.
    for (const QVector<QLabel *> *family : {&m_imgSpeed, &m_imgSpeedClick}) {
        for (int level = 0; level < SpeedLevels; ++level) {
            family->at(level)->setProperty(SpeedProperty, level);
            // Every speed picture and highlight gets the level and sends its events through
            // eventFilter.
            family->at(level)->installEventFilter(this);
        }
    }

    onMouseUp(QStringLiteral("cmdPause"), &frmtrain::cmdPause_MouseUp);
    onMouseUp(QStringLiteral("cmdPlay"), &frmtrain::cmdPlay_MouseUp);
    onMouseUp(QStringLiteral("cmdQuestion"), &frmtrain::cmdQuestion_MouseUp);
    onMouseUp(QStringLiteral("cmdClose"), &frmtrain::cmdClose_MouseUp);
    // keyPressed returns true for the keys it handles: Escape and Space.
    new KeyPreview(this, [this](QKeyEvent *event) { return keyPressed(*event); });

    Form_Load();
}

frmtrain::~frmtrain() = default;

void frmtrain::Form_Load()
{
    Module1 &state = m_services.state;
    if (SpeakingCharacter *character = state.Character) {
        // The character's visibility is remembered so closeGame, or the no-words return, can show
        // it again.
        m_CharacterWasVisible = character->visible();
        character->stop();
        character->hide();
        character->stop();
    }
    m_primaryCharset = CharsetFor(state, true);
    m_secondaryCharset = CharsetFor(state, false);
    // The cloud shows the word in the secondary language; the wagons show the primary language.
    setCharset(m_lblQuest, m_secondaryCharset);
    setCharset(m_lblQuestShadow, m_secondaryCharset);
    // The cloud's font is saved before any fitting, so each question in PaintPar starts from the
    // original size, not the last shrunk one.
    m_cloudFont = m_lblQuest->font();
    setCaptions();
    showCounters();

    // Restores the stored speed; imgSpeedClick_Click also shows its picture and writes the setting
    // back.
    imgSpeedClick_Click(speedLevel(m_services.settings.ReadSetting(SpeedKey)));

    Recordset &rswrd = m_services.de.rswrd;
    De::requery(rswrd, queries::WordsOfTheme(state.CurrentTheme));
    // When the query failed it has been reported already, so the "No words" message is not shown
    // as well.
    const bool failed = ReportFailedQuery(m_services, rswrd);
    if (!failed && !loadWords()) {
        m_services.dialogs.message(QMessageBox::Warning, QStringLiteral("No words"),
                                   QStringLiteral("There are no words in this theme"), QMessageBox::Ok);
    }
    if (m_words.isEmpty()) {
        // The menu gets its character back as it was.
        if (m_CharacterWasVisible && state.Character)
            state.Character->show();
        return;
    }
    m_loaded = true;
    // The game keeps the speed chosen above; the questions are built from the word count with the
    // program's random source.
    m_game.start(BuildQuestions(int(m_words.size()), m_services.random), m_game.speedLevel());
    PaintPar(m_game.QuestionNumber());
    PlayCue(m_services, Cue::Train);
    m_Timer1->start();
}

void frmtrain::setCaptions()
{
    const traintexts::Captions captions = traintexts::captionsFor(m_services.state.PrimaryLanguage);
    // For a language without captions the form's own captions stay.
    if (!captions.known)
        return;
    const std::pair<const char *, QString> texts[] = {
        {"lblSpeed", captions.speed},
        {"lblQuestion", captions.question},
        {"lblFound", captions.found},
        {"lblTry", captions.wrong},
    };
    QList<QLabel *> counters;
    for (const auto &[name, text] : texts) {
        QLabel *caption = require<QLabel>(QString::fromLatin1(name));
        setCharset(caption, m_primaryCharset);
        caption->setText(text);
        // The speed caption is fitted alone; the three counter captions are fitted together below.
        if (caption->objectName() == QLatin1String("lblSpeed"))
            fitTextToLabel(caption, SmallestCaptionSize);
        else
            counters << caption;
    }
    // The counters' captions share one size.
    fitTextsToLabels(counters, SmallestCaptionSize);
}

// The words of the current theme from the words query, in the store's order;
// their pictures are read from the store when a question needs them.
bool frmtrain::loadWords()
{
    Recordset &rswrd = m_services.de.rswrd;
    const QString primaryColumn = languages::LanguageColumn(m_services.state.PrimaryLanguage);
    const QString secondaryColumn = languages::LanguageColumn(m_services.state.SecondaryLanguage);
    m_words.clear();
    for (rswrd.MoveFirst(); !rswrd.atEnd(); rswrd.MoveNext()) {
        // A language with no column gets an empty text for every word.
        m_words.push_back({primaryColumn.isEmpty() ? QString() : rswrd.text(primaryColumn),
                           secondaryColumn.isEmpty() ? QString() : rswrd.text(secondaryColumn)});
    }
    return !m_words.isEmpty();
}

void frmtrain::showEvent(QShowEvent *event)
{
    FixedWindow::showEvent(event);
    // A game without words is never shown, even when a caller runs it.
    if (!m_loaded)
        QTimer::singleShot(0, this, &QDialog::reject);
}

void frmtrain::showCounters()
{
    m_lblTryNum->setText(QString::number(m_game.counters().wrong));
    m_lblFoundNum->setText(QString::number(m_game.counters().right));
}

void frmtrain::imgSpeedClick_Click(int level)
{
    for (int k = 0; k < m_imgSpeed.size(); ++k)
        m_imgSpeed.at(k)->setVisible(k == level);
    m_game.chooseSpeed(level);
    // Stores the game's level after chooseSpeed, not the level passed in, so the setting holds
    // what the game uses.
    m_services.settings.WriteSetting(SpeedKey, QString::number(m_game.speedLevel()));
}

bool frmtrain::eventFilter(QObject *watched, QEvent *event)
{
    const QVariant level = watched->property(SpeedProperty);
    if (!level.isValid())
        return FixedWindow::eventFilter(watched, event);
    // A speed area takes its clicks for itself: they are no shots.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto &mouse = static_cast<const QMouseEvent &>(*event);
        auto *area = static_cast<QWidget *>(watched);
        if (area->rect().contains(mouse.position().toPoint()))
            imgSpeedClick_Click(level.toInt());
        return true;
    }
    // Other events of a speed area go on to the area as usual.
    return false;
}

// Prepares the train and the cloud for question Index: the frames lose the
// last question's words, pictures and faces and get this question's.
void frmtrain::PaintPar(int Index)
{
    // The counter is sized for its widest text, the last question.
    m_lblQNum->setText(QStringLiteral("%1/%1").arg(m_game.QuestionCount()));
    // Fitting the widest text first keeps the counter's size steady: with 20 questions the label
    // is fitted to "20/20", then shows "3/20".
    fitTextToLabel(m_lblQNum, SmallestCaptionSize);
    m_lblQNum->setText(QStringLiteral("%1/%2").arg(Index).arg(m_game.QuestionCount()));
    m_scene->clearFrames();
    Recordset &rswrd = m_services.de.rswrd;
    // asked gives a 1-based word number, hence the minus one into m_words.
    const int asked = m_game.questions().asked(Index);
    const QString cloud = storedtext::display(m_words.value(asked - 1).secondary, m_secondaryCharset);
    // A long word shrinks to fit the cloud; the shadow shrinks with it.
    for (QLabel *label : {m_lblQuest, m_lblQuestShadow}) {
        label->setFont(m_cloudFont);
        label->setText(cloud);
        fitTextToLabel(label, SmallestCloudSize);
    }
    const QFont font = wagonFont();
    for (int wagon = 1; wagon <= Wagons; ++wagon) {
        const int word = m_game.questions().wordOn(asked, wagon);
        // A wagon whose word number is outside 1..m_words.size() stays cleared.
        if (word < 1 || word > m_words.size())
            continue;
        rswrd.MoveFirst();
        // The picture is read from the store, so the recordset moves to the word's row; loadWords
        // kept the same order, so row word-1 is m_words[word-1].
        rswrd.Move(word - 1);
        m_scene->drawWagon(wagon, LoadBlobPicture(rswrd, QStringLiteral("rasm")).toImage(),
                           storedtext::display(m_words.at(word - 1).primary, m_primaryCharset), font);
    }
}

void frmtrain::PaintSmile(int Parovoz, bool Smile)
{
    m_scene->drawFace(Parovoz, Smile);
    // Shown at once, where the train stands.
    drawTrain();
}

void frmtrain::drawTrain()
{
    // The scene moves the train to the game's position and frame and the view shows the strip it
    // returns.
    m_view->showStrip(m_scene->moveTrain(m_game.trainTopLeft(), m_game.Frame()));
}

void frmtrain::Timer1_Timer()
{
    const TrainGame::Tick tick = m_game.tick();
    // The counters are refreshed before the game-over check, so the final counts are shown.
    if (tick.missed)
        showCounters();
    if (tick.over) {
        // After game over nothing else of the tick is painted.
        gameOver();
        return;
    }
    if (tick.nextQuestion)
        PaintPar(m_game.QuestionNumber());
    if (tick.moved)
        drawTrain();
}

void frmtrain::mousePressEvent(QMouseEvent *event)
{
    shoot(event->position().toPoint());
    FixedWindow::mousePressEvent(event);
}

void frmtrain::shoot(const QPoint &at)
{
    const int wagon = hitWagon(at, m_game.trainTopLeft());
    const TrainGame::Shot shot = m_game.shoot(at);
    // An ignored shot makes no sound; a wagon already shot sounds the gun but changes no count or
    // face.
    if (shot == TrainGame::Shot::Ignored)
        return;
    gunshot();
    if (shot == TrainGame::Shot::AlreadyShot)
        return;
    showCounters();
    // The hit wagon's face smiles for a right shot and frowns for a wrong one.
    PaintSmile(wagon, shot == TrainGame::Shot::Right);
}

// The shot plays on its own output over the train's loop; a new shot cuts
// the last one off.
void frmtrain::gunshot()
{
    m_services.effects.play(sounds::path(sounds::GunshotFile), false);
}

bool frmtrain::keyPressed(const QKeyEvent &event)
{
    // Escape asks whether to leave, as the close button does.
    if (event.key() == Qt::Key_Escape) {
        // A held Escape opens the exit question once; repeats are still consumed.
        if (!event.isAutoRepeat())
            cmdClose_MouseUp();
        return true;
    }
    if (event.key() != Qt::Key_Space)
        return false;
    // A held space bar toggles once, not with every repeat.
    if (!event.isAutoRepeat()) {
        if (m_game.paused())
            cmdPlay_MouseUp();
        else
            cmdPause_MouseUp();
    }
    return true;
}

void frmtrain::cmdPause_MouseUp()
{
    // Pausing needs a running, loaded game that is not over.
    if (!m_loaded || m_game.paused() || m_game.over())
        return;
    // The Silent cue replaces the train loop while paused.
    PlayCue(m_services, Cue::Silent);
    m_Timer1->stop();
    m_game.pause();
    m_cmdPlay->show();
    m_cmdPause->hide();
}

void frmtrain::cmdPlay_MouseUp()
{
    if (!m_loaded || !m_game.paused())
        return;
    m_game.resume();
    // Restarts at TickInterval, the interval set in the constructor.
    m_Timer1->start(TickInterval);
    m_cmdPlay->hide();
    m_cmdPause->show();
    PlayCue(m_services, Cue::Train);
}

void frmtrain::cmdQuestion_MouseUp()
{
    bool running = false;
    {
        // The timer is held by the guard while the modal help runs; the train cue returns only
        // when the timer was running before.
        TimerGuard guard(*m_Timer1);
        running = guard.wasRunning();
        PlayCue(m_services, Cue::Silent);
        ShowHelp(m_services, this, traintexts::helpText(m_services.state.PrimaryLanguage));
    }
    if (running)
        PlayCue(m_services, Cue::Train);
}

void frmtrain::cmdClose_MouseUp()
{
    PlayCue(m_services, Cue::Silent);
    bool running = false;
    bool confirmed = false;
    {
        TimerGuard guard(*m_Timer1);
        running = guard.wasRunning();
        // ConfirmExit shows the exit question modally and gives true when the player chooses to
        // leave.
        confirmed = ConfirmExit(m_services, this);
    }
    if (confirmed)
        closeGame();
    else if (running)
        PlayCue(m_services, Cue::Train);
}

void frmtrain::gameOver()
{
    m_Timer1->stop();
    PlayCue(m_services, Cue::Silent);
    // The game-over window is shown modally before the game closes.
    ShowGameOver(m_services, this);
    closeGame();
}

void frmtrain::closeGame()
{
    // The words recordset is closed before the window accepts.
    m_services.de.rswrd.Close();
    m_Timer1->stop();
    if (m_CharacterWasVisible && m_services.state.Character)
        m_services.state.Character->show();
    accept();
}

std::unique_ptr<frmtrain> LoadTrain(Services &services, QWidget *parent)
{
    auto train = std::make_unique<frmtrain>(services, parent);
    // When the window reports it did not load, it is destroyed here and the caller gets null.
    if (!train->Loaded())
        return nullptr;
    return train;
}
