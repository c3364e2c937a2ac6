/*
 * Runs the typing drill window: for each word of the theme in shuffled order it shows the picture
 * and the primary word, and the user types the secondary word. Setup finds the form's controls,
 * reads the saved options (repeat mode, show answer, time limit and the slider's place) and writes
 * every later change back to the settings store. Start loads the words and hands a shuffled order
 * to the drill model. Enter, or the countdown running out, judges the typed answer, shows feedback
 * during a platform hold and moves to the next word or, at the end, to the game-over window. While
 * a drill runs, the option controls are disabled and their mouse events are swallowed.
 */
#include "typing/frmtype.h"

#include "typing/typingtexts.h"

#include "core/character/speakingcharacter.h"
#include "core/character/togglecharacter.h"
#include "core/characterplace.h"
#include "core/databaseerror.h"
#include "core/module1.h"
#include "core/quiz/reactions.h"
#include "core/quiz/shuffle.h"
#include "core/services.h"
#include "core/settingsstore.h"
#include "core/sound/playcue.h"
#include "core/sound/speakword.h"
#include "core/store/de.h"
#include "core/store/languages.h"
#include "core/store/storedtext.h"
#include "core/ui/controlcharset.h"
#include "core/ui/fittext.h"
#include "core/ui/keypreview.h"
#include "core/ui/screenpixels.h"
#include "core/ui/timerguard.h"
#include "core/ui/twips.h"
#include "smallwindows/frmexit.h"
#include "smallwindows/frmgameover.h"
#include "smallwindows/frmhelp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTimer>

using namespace typingrules;

namespace {

// The settings keys under which the options are kept; Form_Load reads them back when the window
// opens.
const QString TypingOptionKey = QStringLiteral("TypingOption");
const QString ShowAnswerKey = QStringLiteral("Showanswer");
const QString TimeLimitKey = QStringLiteral("Timelimit");
const QString TimeKolKey = QStringLiteral("TimeKol");

const QPoint CharacterPlace(597, 193);
constexpr int CharacterTravel = 1000;
// The countdown ticks once a second, and each tick also beeps.
constexpr int CountdownInterval = 1000;
// The dot sits this far right of and below its hole's corner.
constexpr int DotInset = 50; // twips
// Feedback holds: a shown answer stays two and a half times as long as a plain right or wrong
// mark.
constexpr int RightHold = 400;
constexpr int WrongHold = 400;
constexpr int ShownAnswerHold = 1000;
// Long words and wide captions shrink down to these sizes rather than run over.
constexpr double SmallestQuestionSize = 9.0;
constexpr double SmallestCaptionSize = 7.5;
constexpr int CaptionGap = 2;
// Free pixels on either side of a button's caption.
constexpr int ButtonMargin = 8;
constexpr double SmallestAnswerSize = 8.0;
// The answer box's frame and inner margins on both sides.
constexpr int AnswerMargins = 12;

const QColor White(0xFF, 0xFF, 0xFF);
const QColor RightGreen(0x00, 0xFF, 0x00);
const QColor WrongRed(0xFF, 0x00, 0x00);
const QColor AnswerYellow(0xFF, 0xFF, 0x00);
// Captions of options that take no clicks while a drill runs.
const QColor DisabledGrey(0x80, 0x80, 0x80);

// The countdown bar: a cream groove filling from sunny yellow to coral.
const QString ProgressStyle = QStringLiteral(
    "QProgressBar { border: 1px solid #1A237E; border-radius: 4px; background: #FFF8E1; }"
    "QProgressBar::chunk { border-radius: 3px; background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
    " stop:0 #FFD54F, stop:1 #EF5350); }");

// A dynamic property that gives each option hole its repeat mode 1..3, which eventFilter reads
// back when a hole is clicked.
const char OptionHoleProperty[] = "optionHole";

} // namespace

// The window owns a SystemTypingPlatform made from the effects service, and m_platform refers to
// it.
frmType::frmType(Services &services, QWidget *parent)
    : FixedWindow(QStringLiteral(":/typing/frmtype.json"), parent)
    , m_services(services)
    , m_ownPlatform(std::make_unique<SystemTypingPlatform>(services.effects))
    , m_platform(*m_ownPlatform)
{
    setUp();
}

// m_platform refers to the caller's platform, which must outlive the window.
frmType::frmType(Services &services, TypingPlatform &platform, QWidget *parent)
    : FixedWindow(QStringLiteral(":/typing/frmtype.json"), parent)
    , m_services(services)
    , m_platform(platform)
{
    setUp();
}

frmType::~frmType() = default;

void frmType::setUp()
{
    // Timer1 drives only the countdown; PicDraw starts it for each word when the time limit is on.
    m_Timer1 = new QTimer(this);
    m_Timer1->setObjectName(QStringLiteral("Timer1"));
    m_Timer1->setInterval(CountdownInterval);
    connect(m_Timer1, &QTimer::timeout, this, &frmType::Timer1_Timer);

    m_Label1 = require<QLabel>(QStringLiteral("Label1"));
    m_Picture1 = require<QLabel>(QStringLiteral("Picture1"));
    m_Picture1->setAlignment(Qt::AlignCenter);
    m_Text1 = require<QLineEdit>(QStringLiteral("Text1"));
    m_imgOrqa = require<QLabel>(QStringLiteral("imgOrqa"));
    m_imgShoWAnzVer = require<QLabel>(QStringLiteral("imgShoWAnzVer"));
    m_ImgOld = require<QLabel>(QStringLiteral("ImgOld"));
    m_ImgShoWAnzWeRBaCK = require<QLabel>(QStringLiteral("ImgShoWAnzWeRBaCK"));
    m_ProgressBar1 = require<QProgressBar>(QStringLiteral("ProgressBar1"));
    m_ProgressBar1->setStyleSheet(ProgressStyle);
    m_ProgressBar1->setTextVisible(false);
    // A range of 0..1 until StartDrill sets the maximum from the limit.
    m_ProgressBar1->setRange(0, 1);
    m_ProgressBar1->setValue(0);
    m_picMain = require<QLabel>(QStringLiteral("picMain"));
    // The track's picture is larger than its box and is cut off at the right and bottom.
    m_picMain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picBar = require<QLabel>(QStringLiteral("picBar"));
    // The thumb becomes a child of the track, so its x is in the track's coordinates.
    m_picBar->setParent(m_picMain);
    m_picBar->move(0, 0);
    m_picBar->show();
    // With mouse tracking on, moves over the thumb reach picBar_MouseMove even when no button is
    // held.
    m_picBar->setMouseTracking(true);
    m_Label4 = require<QLabel>(QStringLiteral("Label4"));
    m_imgOption = require<QLabel>(QStringLiteral("imgOption"));
    for (int i = 1; i <= 3; ++i) {
        QLabel *hole = require<QLabel>(QStringLiteral("imgOptionHole%1").arg(i));
        // Each hole carries its mode, so a click maps to chooseRepeatMode without comparing
        // pointers.
        hole->setProperty(OptionHoleProperty, i);
        m_imgOptionHole << hole;
    }
    m_lblQNum = require<QLabel>(QStringLiteral("lblQNum"));
    m_lblTryNum = require<QLabel>(QStringLiteral("lblTryNum"));
    m_lblFoundNum = require<QLabel>(QStringLiteral("lblFoundNum"));

    // Watched so that eventFilter gets their mouse events first and can refuse them during a
    // drill.
    for (QLabel *area : {m_ImgOld.data(), m_ImgShoWAnzWeRBaCK.data(), m_picMain.data(), m_picBar.data()})
        area->installEventFilter(this);
    for (QLabel *hole : std::as_const(m_imgOptionHole))
        hole->installEventFilter(this);
    for (QLabel *caption : optionCaptions()) {
        QPalette palette = caption->palette();
        // A disabled caption is drawn grey, which setOptionsEnabled(false) brings out during a
        // drill.
        palette.setColor(QPalette::Disabled, QPalette::WindowText, DisabledGrey);
        caption->setPalette(palette);
    }
    // The answer box's design font, the largest size that fitAnswer uses.
    m_answerFont = m_Text1->font();
    connect(m_Text1, &QLineEdit::returnPressed, this, &frmType::Text1_Enter);
    // Any change of text, whether typed or set by answerWrong, refits the font.
    connect(m_Text1, &QLineEdit::textChanged, this, &frmType::fitAnswer);
    onMouseUp(QStringLiteral("cmdStart"), &frmType::cmdStart_MouseUp);
    onMouseUp(QStringLiteral("cmdAgent"), &frmType::cmdAgent_MouseUp);
    onMouseUp(QStringLiteral("cmdQuestion"), &frmType::cmdQuestion_MouseUp);
    onMouseUp(QStringLiteral("cmdClose"), &frmType::cmdClose_MouseUp);
    new KeyPreview(this, [this](QKeyEvent *event) { return keyPressed(*event); });

    // Runs last, once every control it touches has been found.
    Form_Load();
}

void frmType::Form_Load()
{
    Module1 &state = m_services.state;
    if (SpeakingCharacter *character = state.Character) {
        const QPoint place = characterplace::over(*this, CharacterPlace);
        character->moveTo(place.x(), place.y(), CharacterTravel);
    }
    m_Running = false;

    SettingsStore &settings = m_services.settings;
    // chooseRepeatMode writes the mode straight back; a mode outside 1..3 is ignored and leaves
    // the dot and m_RepeatMode unchanged.
    chooseRepeatMode(int(repeatModeFromSetting(settings.ReadSetting(TypingOptionKey))));
    m_imgShoWAnzVer->setVisible(switchFromSetting(settings.ReadSetting(ShowAnswerKey)));
    const bool limit = switchFromSetting(settings.ReadSetting(TimeLimitKey));
    m_imgOrqa->setVisible(limit);
    // The stored slider place applies only when the limit is on; otherwise m_TimeLimitSeconds
    // stays 0 until ImgOld_Click takes the slider's current place.
    if (limit)
        picMain_MouseDown(trackPlaceFromSetting(settings.ReadSetting(TimeKolKey)));
    m_picMain->setVisible(limit);
    m_Label4->setVisible(limit);

    m_primaryCharset = CharsetFor(state, true);
    m_secondaryCharset = CharsetFor(state, false);
    setCaptions();
    setAnswerColour(White);
    // Answers can be typed only during a drill.
    m_Text1->setEnabled(false);
    focusStart();
}

// Enter starts a stopped drill and Escape asks to close, whichever control
// has the focus; a picture button reached by Tab keeps Enter for itself.
bool frmType::keyPressed(const QKeyEvent &event)
{
    // Auto-repeat is ignored, so holding Enter starts one drill and holding Escape asks only once.
    if (event.isAutoRepeat())
        return false;
    switch (event.key()) {
    case Qt::Key_Escape:
        cmdClose_MouseUp();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // During a drill, Enter goes on to the answer box, whose returnPressed judges the answer.
        if (m_Running)
            return false;
        const QWidget *focus = QApplication::focusWidget();
        if (focus && qobject_cast<const kontura::cmdGrafButton *>(focus->parentWidget()))
            return false;
        StartDrill();
        return true;
    }
    default:
        return false;
    }
}

// While stopped the focus rests on Start, so that its ring shows what Enter does.
void frmType::focusStart()
{
    if (kontura::cmdGrafButton *start = button(QStringLiteral("cmdStart")))
        start->setFocus();
}

void frmType::setCaptions()
{
    const QString &primary = m_services.state.PrimaryLanguage;
    for (const typingtexts::LabelText &text : typingtexts::labelTexts()) {
        QLabel *caption = label(text.control);
        const QString shown = languageText(text.byLanguage, primary);
        // A control missing from the form, or a language with no text for it, keeps its design
        // caption.
        if (!caption || shown.isEmpty())
            continue;
        caption->setText(shown);
        setCharset(caption, m_primaryCharset);
    }
    // The switch's caption is as wide as its text, up to the countdown bar
    // beside it; the counters' captions end where their numbers begin.
    QLabel *timeLimit = require<QLabel>(QStringLiteral("Label3"));
    timeLimit->adjustSize();
    // Room from the caption's left to two pixels before the bar: a bar at 300 and a caption at 180
    // give 118.
    const int room = m_ProgressBar1->x() - timeLimit->x() - CaptionGap;
    // A longer caption takes two lines, down to the other switch's caption.
    if (timeLimit->width() > room) {
        timeLimit->setWordWrap(true);
        // The height runs from the caption's own top down to Label2's top.
        timeLimit->resize(room, require<QLabel>(QStringLiteral("Label2"))->y() - timeLimit->y());
    }
    // The two switches' captions, and the three counters' captions, each
    // share one size; the repeat modes keep sizes of their own.
    fitTextsToLabels({timeLimit, require<QLabel>(QStringLiteral("Label2"))}, SmallestCaptionSize);
    fitTextsToLabels({require<QLabel>(QStringLiteral("lblQuestion")), require<QLabel>(QStringLiteral("lblTry")),
                      require<QLabel>(QStringLiteral("lblFound"))},
                     SmallestCaptionSize);
    for (const char *name : {"lblMethod1", "lblMethod2", "lblMethod3"})
        fitWrappedTextToLabel(require<QLabel>(QString::fromLatin1(name)), SmallestCaptionSize);
    if (kontura::cmdGrafButton *start = button(QStringLiteral("cmdStart"))) {
        const QString caption = typingtexts::startCaption(primary);
        // An empty start caption keeps the button's design caption.
        if (!caption.isEmpty())
            start->setCaption(caption);
        setCharset(start, m_primaryCharset);
        // Start and Stop at one size, clear of the button's rim.
        fitButtonCaptions(start, {start->Caption(), typingtexts::stopCaption(primary)}, ButtonMargin,
                          SmallestCaptionSize);
    }
}

void frmType::chooseRepeatMode(int mode)
{
    // Only modes 1..3 are taken; anything else moves nothing and writes nothing.
    if (mode < 1 || mode > m_imgOptionHole.size())
        return;
    // DotInset is in twips; it is converted to pixels before the dot is offset from the hole's
    // corner.
    const int inset = pixels(DotInset);
    m_imgOption->move(m_imgOptionHole.at(mode - 1)->pos() + QPoint(inset, inset));
    m_RepeatMode = RepeatMode(mode);
    // Written at once, so the window opens in this mode next time.
    m_services.settings.WriteSetting(TypingOptionKey, QString::number(mode));
}

void frmType::ImgShoWAnzWeRBaCK_Click()
{
    // The check mark's visibility is the setting itself: a click flips it, and the new state is
    // stored as a switch value.
    const bool on = m_imgShoWAnzVer->isHidden();
    m_imgShoWAnzVer->setVisible(on);
    m_services.settings.WriteSetting(ShowAnswerKey, switchSetting(on));
}

void frmType::ImgOld_Click()
{
    const bool on = m_imgOrqa->isHidden();
    // The limit's check mark, the track and the limit caption appear and disappear together.
    m_imgOrqa->setVisible(on);
    m_picMain->setVisible(on);
    m_Label4->setVisible(on);
    m_services.settings.WriteSetting(TimeLimitKey, switchSetting(on));
    // Switched on before the slider was touched: the limit is the slider's left end.
    if (on && m_TimeLimitSeconds == 0) {
        m_TimeLimitSeconds = limitSeconds(m_BarPos);
        showLimit();
    }
}

void frmType::picMain_MouseDown(double xTwips)
{
    // The click snaps to a thumb place in twips, and the thumb moves to it in pixels.
    m_BarPos = barPosForClick(xTwips);
    m_picBar->move(pixels(m_BarPos), 0);
    // The limit and the stored place come from the click's own x, not from the snapped thumb
    // place.
    m_TimeLimitSeconds = limitSeconds(xTwips);
    showLimit();
    writeTimeKol(xTwips);
}

void frmType::picBar_MouseMove(int offsetTwips, bool leftHeld)
{
    // With no button held the thumb stays where it is, but the limit and the setting are still
    // refreshed from its place.
    if (leftHeld) {
        // barPosForDrag moves from the current place by the pointer's offset inside the thumb.
        m_BarPos = barPosForDrag(m_BarPos, offsetTwips);
        m_picBar->move(pixels(m_BarPos), 0);
    }
    m_TimeLimitSeconds = limitSeconds(m_BarPos);
    showLimit();
    writeTimeKol(m_BarPos);
}

// Every write reaches the disk at once: a pointer resting on the thumb, or
// moving along it, writes only a place that is new.
void frmType::writeTimeKol(double xTwips)
{
    // Compared as the text that would be written, so a place reported twice in a row is written
    // once.
    const QString value = QString::number(xTwips);
    if (value == m_writtenTimeKol)
        return;
    m_services.settings.WriteSetting(TimeKolKey, value);
    m_writtenTimeKol = value;
}

void frmType::showLimit()
{
    m_Label4->setText(limitCaption(m_TimeLimitSeconds));
    // The caption widens or narrows with the number of digits.
    m_Label4->adjustSize();
}

bool frmType::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Only mouse events are handled here; every other event goes to FixedWindow's filter.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return FixedWindow::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    // A watched object that is not a widget gets its mouse events unfiltered.
    if (!widget)
        return false;
    const auto &mouse = static_cast<const QMouseEvent &>(*event);
    // The options keep their values while a drill runs.
    if (m_Running || !widget->isEnabled())
        return true;
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    // A click is a left release inside the control, so moving off the control before releasing
    // cancels it.
    const bool click = type == QEvent::MouseButtonRelease && mouse.button() == Qt::LeftButton
                       && widget->rect().contains(mouse.position().toPoint());
    // Converted to twips, the unit the slider rules work in.
    const int xTwips = mouse.position().toPoint().x() * TwipsPerPixel;

    if (widget == m_picMain) {
        // The track acts on the press, so the thumb jumps at once; releases and moves on the track
        // are consumed.
        if (press)
            picMain_MouseDown(xTwips);
        return true;
    }
    if (widget == m_picBar) {
        // Only moves act on the thumb; a press on it is consumed and never makes the track beneath
        // jump.
        if (type == QEvent::MouseMove)
            picBar_MouseMove(xTwips, mouse.buttons() & Qt::LeftButton);
        return true;
    }
    if (click) {
        if (widget == m_ImgOld)
            ImgOld_Click();
        else if (widget == m_ImgShoWAnzWeRBaCK)
            ImgShoWAnzWeRBaCK_Click();
        else if (const QVariant hole = widget->property(OptionHoleProperty); hole.isValid())
            chooseRepeatMode(hole.toInt());
    }
    // Every mouse event on a watched control is consumed, whether it was a click or not.
    return true;
}

bool frmType::timeLimitOn() const
{
    // isHidden rather than isVisible, so the answer is correct even before the window is shown.
    return !m_imgOrqa->isHidden();
}

bool frmType::showAnswerOn() const
{
    return !m_imgShoWAnzVer->isHidden();
}

void frmType::cmdStart_MouseUp()
{
    if (m_Running)
        StopDrill();
    else
        StartDrill();
}

int frmType::loadWords()
{
    Module1 &state = m_services.state;
    Recordset &rswrd = m_services.de.rswrd;
    const int count = De::requery(rswrd, queries::WordsOfTheme(state.CurrentTheme));
    m_words.clear();
    // A language with no column gives empty words instead of a read from the recordset.
    const QString primaryColumn = languages::LanguageColumn(state.PrimaryLanguage);
    const QString secondaryColumn = languages::LanguageColumn(state.SecondaryLanguage);
    // A negative count is treated as zero here and skips the loop below.
    m_words.reserve(std::max(count, 0));
    rswrd.MoveFirst();
    // Words stay in recordset order, so word n is row n-1, which PicDraw relies on to find the
    // word's picture.
    for (int k = 0; k < count; ++k, rswrd.MoveNext()) {
        m_words.push_back({primaryColumn.isEmpty() ? QString() : rswrd.text(primaryColumn),
                           secondaryColumn.isEmpty() ? QString() : rswrd.text(secondaryColumn)});
    }
    return int(m_words.size());
}

void frmType::StartDrill()
{
    const bool limit = timeLimitOn();
    // The bar appears only under a time limit; its maximum is at least 1, so a zero limit still
    // gives a usable range.
    m_ProgressBar1->setVisible(limit);
    m_ProgressBar1->setMaximum(std::max(m_TimeLimitSeconds, 1));
    // Hidden during the drill; StopDrill shows it again if the limit is still on.
    m_picMain->hide();

    const int count = loadWords();
    // A database that cannot answer is reported as such, never as an empty theme.
    const bool failed = ReportFailedQuery(m_services, m_services.de.rswrd);
    // A failed query has already been reported; an empty theme gets a warning. Either way the
    // timers stop and the window closes with reject.
    if (failed || count < 1) {
        if (!failed) {
            m_services.dialogs.message(QMessageBox::Warning, QStringLiteral("No words"),
                                       QStringLiteral("There are no words in this theme"), QMessageBox::Ok);
        }
        m_Timer1->stop();
        m_countdown.stop();
        reject();
        return;
    }
    // The counter is sized once for its widest text, the last position.
    m_lblQNum->setText(QStringLiteral("%1/%1").arg(count));
    fitTextToLabel(m_lblQNum, SmallestCaptionSize);
    // A theme of 12 words is sized for 12/12 and then shows 1/12.
    m_lblQNum->setText(QStringLiteral("1/") + QString::number(count));
    m_Running = true;
    if (kontura::cmdGrafButton *start = button(QStringLiteral("cmdStart"))) {
        const QString caption = typingtexts::stopCaption(m_services.state.PrimaryLanguage);
        start->setCaption(caption.isEmpty() ? QStringLiteral("Stop") : caption);
    }

    m_services.random.reseed();
    m_drill.start(swapShuffled(count, m_services.random), m_RepeatMode);
    // The charsets are taken again and applied to the question and the answer box before the first
    // word is drawn.
    m_primaryCharset = CharsetFor(m_services.state, true);
    m_secondaryCharset = CharsetFor(m_services.state, false);
    setCharset(m_Label1, m_primaryCharset);
    setCharset(m_Text1, m_secondaryCharset);
    PicDraw();

    showCounters();
    m_Text1->setEnabled(true);
    m_Text1->setFocus();
    // The options stay locked until StopDrill.
    setOptionsEnabled(false);
}

void frmType::StopDrill()
{
    // Both the tick timer and the countdown model stop, so a tick already queued finds nothing
    // running.
    m_Timer1->stop();
    m_countdown.stop();
    m_ProgressBar1->setValue(0);
    m_ProgressBar1->hide();
    m_Running = false;
    if (kontura::cmdGrafButton *start = button(QStringLiteral("cmdStart"))) {
        const QString caption = typingtexts::startCaption(m_services.state.PrimaryLanguage);
        start->setCaption(caption.isEmpty() ? QStringLiteral("Start") : caption);
    }
    setOptionsEnabled(true);
    // The track comes back only if the time limit is on.
    m_picMain->setVisible(timeLimitOn());
    m_Text1->clear();
    m_Text1->setEnabled(false);
    m_Label1->clear();
    focusStart();
}

// The click areas have no look of their own; their check marks, dot and
// captions show that they take no clicks while a drill runs.
void frmType::setOptionsEnabled(bool enabled)
{
    for (QLabel *hole : std::as_const(m_imgOptionHole))
        hole->setEnabled(enabled);
    for (QLabel *option : {m_ImgOld.data(), m_ImgShoWAnzWeRBaCK.data(), m_picMain.data(), m_picBar.data(),
                           m_imgOrqa.data(), m_imgShoWAnzVer.data(), m_imgOption.data()})
        option->setEnabled(enabled);
    for (QLabel *caption : optionCaptions())
        caption->setEnabled(enabled);
}

QList<QLabel *> frmType::optionCaptions() const
{
    QList<QLabel *> captions;
    // Label2 and Label3 are the two switches' captions, Label4 is the limit's caption, and
    // lblMethod1..3 are the repeat modes' captions.
    for (const char *name : {"Label2", "Label3", "Label4", "lblMethod1", "lblMethod2", "lblMethod3"})
        captions << require<QLabel>(QString::fromLatin1(name));
    return captions;
}

void frmType::PicDraw()
{
    m_Text1->clear();
    const int word = m_drill.word();
    // A word outside 1..count leaves the answer box empty, draws nothing and starts no countdown.
    if (word < 1 || word > m_words.size())
        return;
    Recordset &rswrd = m_services.de.rswrd;
    rswrd.MoveFirst();
    // Moves the shared recordset back to the word's row to read its picture, so rswrd must still
    // hold the rows that loadWords read.
    rswrd.Move(word - 1);
    const QPixmap picture = LoadBlobPicture(rswrd, QStringLiteral("rasm"));
    m_Picture1->setPixmap(fittedToLabel(picture, m_Picture1, true));
    m_Label1->setText(storedtext::display(m_words.at(word - 1).primary, m_primaryCharset));
    fitTextToLabel(m_Label1, SmallestQuestionSize);
    // The expected answer is kept in stored form; the charset is applied only when it is compared
    // or shown.
    m_Answer = m_words.at(word - 1).secondary;

    if (timeLimitOn()) {
        // Each new word restarts the countdown at the full limit.
        m_countdown.start(m_TimeLimitSeconds);
        m_Timer1->start(CountdownInterval);
    }
}

void frmType::Text1_Enter()
{
    if (!m_Running)
        return;
    // Without a limit a blank answer beeps and is not judged; with a limit, Enter judges even a
    // blank answer.
    if (!timeLimitOn() && isBlankAnswer(m_Text1->text())) {
        m_platform.beep();
        return;
    }
    judgeAnswer();
}

void frmType::judgeAnswer()
{
    // Both stop first, so no tick can judge the same word again during the feedback.
    m_Timer1->stop();
    m_countdown.stop();
    const bool right = isRightAnswer(m_Text1->text(), m_Answer, m_secondaryCharset);
    // The drill model records the answer and decides what comes next before the feedback is shown.
    const TypingDrill::Next next = m_drill.answer(right);
    if (right)
        answerRight();
    else
        answerWrong();
    showCounters();
    moveOn(next);
}

void frmType::answerRight()
{
    setAnswerColour(RightGreen);
    // repaint rather than update, so the green is on screen before the hold.
    m_Text1->repaint();
    PlayCue(m_services, QStringLiteral("Right"));
    SpeakWord(m_services, m_Answer);
    if (SpeakingCharacter *character = m_services.state.Character)
        character->play(rightAnimation(m_services.clock.secondsSinceMidnight()));
    m_platform.hold(RightHold);
    setAnswerColour(White);
}

void frmType::answerWrong()
{
    // Shown during the hold; showCounters sets it again afterwards.
    m_lblTryNum->setText(QString::number(m_drill.wrongCount()));
    int hold = WrongHold;
    if (showAnswerOn()) {
        m_Text1->setText(storedtext::display(m_Answer, m_secondaryCharset));
        setAnswerColour(AnswerYellow);
        // The shown answer stays in yellow for the longer hold.
        hold = ShownAnswerHold;
    } else {
        setAnswerColour(WrongRed);
    }
    m_Text1->repaint();
    m_platform.hold(hold);
    setAnswerColour(White);
    if (SpeakingCharacter *character = m_services.state.Character)
        character->play(wrongAnimation(m_services.clock.secondsSinceMidnight()));
    PlayCue(m_services, QStringLiteral("Wrong"));
}

void frmType::moveOn(TypingDrill::Next next)
{
    if (next == TypingDrill::Next::End) {
        // At the end, the game-over window comes first; then the drill stops and the options
        // unlock.
        ShowGameOver(m_services, this);
        StopDrill();
        return;
    }
    // The position and the count come from the drill, e.g. "3/12".
    m_lblQNum->setText(QStringLiteral("%1/%2").arg(m_drill.position()).arg(m_drill.count()));
    PicDraw();
}

void frmType::showCounters()
{
    m_lblTryNum->setText(QString::number(m_drill.wrongCount()));
    m_lblFoundNum->setText(QString::number(m_drill.rightCount()));
}

void frmType::setAnswerColour(const QColor &colour)
{
    QPalette palette = m_Text1->palette();
    // Set in all three colour groups, so the colour also shows when the box lacks focus or is
    // disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour);
    m_Text1->setPalette(palette);
}

// A long answer, typed or shown, is drawn smaller so that it stays whole in the box.
void frmType::fitAnswer()
{
    // A contents rectangle 200 pixels wide leaves 188 for the text.
    const int room = m_Text1->contentsRect().width() - AnswerMargins;
    const QFont font = fittedFont(m_answerFont, m_Text1->text(), room, SmallestAnswerSize);
    // The font is set only when it changes, since every text change calls this.
    if (font != m_Text1->font())
        m_Text1->setFont(font);
}

void frmType::Timer1_Timer()
{
    // A tick after the drill has stopped, or after the countdown has ended, does nothing.
    if (!m_Running || !m_countdown.running())
        return;
    const Countdown::Tick tick = m_countdown.tick();
    m_platform.beep();
    m_ProgressBar1->setValue(tick.used);
    if (tick.expired) {
        m_Timer1->stop();
        // Expiry judges whatever has been typed, a blank answer included.
        judgeAnswer();
    }
}

void frmType::cmdAgent_MouseUp()
{
    ToggleCharacter(m_services.state.Character, false);
}

void frmType::cmdQuestion_MouseUp()
{
    // The guard holds Timer1 for as long as the help window is open.
    TimerGuard guard(*m_Timer1);
    ShowHelp(m_services, this, typingtexts::helpText(m_services.state.PrimaryLanguage));
}

void frmType::cmdClose_MouseUp()
{
    bool confirmed = false;
    {
        // The guard's scope closes before the final stop below, so whatever the guard does when it
        // ends happens before the timer is stopped for good.
        TimerGuard guard(*m_Timer1);
        confirmed = ConfirmExit(m_services, this);
    }
    if (!confirmed)
        return;
    m_Timer1->stop();
    m_countdown.stop();
    // accept closes with a positive result, unlike the reject after an empty theme.
    accept();
}
