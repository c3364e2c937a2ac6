#include "menu/frmstart.h"

#include "smallwindows/frmabout.h"
#include "smallwindows/frmexit.h"
#include "smallwindows/frmhelp.h"

#include "core/afterfirstpaint.h"
#include "core/character/speakingcharacter.h"
#include "core/character/togglecharacter.h"
#include "core/loadcharacter.h"
#include "core/module1.h"
#include "core/programfolder.h"
#include "core/services.h"
#include "core/store/languages.h"
#include "core/ui/controlcharset.h"
#include "core/ui/flagpicture.h"
#include "core/ui/programcursor.h"

#include "kontura/cmdgrafbutton.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>

namespace {

const QColor CaptionBlue(0x00, 0x00, 0xFF);
const QColor CaptionRed(0xFF, 0x00, 0x00);
// How often the menu looks whether the farewell wave is over.
constexpr int WaveLook = 50;

void setCaptionColour(QLabel *label, const QColor &colour)
{
    if (!label)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

frmstart::frmstart(Services &services, QWidget *parent) : frmstart(services, SectionWindows(), parent) {}

frmstart::frmstart(Services &services, SectionWindows sections, QWidget *parent)
    : QWidget(parent), m_services(services), m_sections(std::move(sections))
{
    m_description = WindowDescription::load(QStringLiteral(":/menu/frmstart.json"), this);
    setMouseTracking(true);
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        imgBigBlank[i] = m_description.label(QStringLiteral("imgBigBlank") + n);
        imgBigRed[i] = m_description.label(QStringLiteral("imgBigRed") + n);
        lblBig[i] = m_description.label(QStringLiteral("lblBig") + n);
        // The pointer over a caption or a highlight is over its item.
        for (QLabel *cover : {imgBigRed[i], lblBig[i]}) {
            if (cover)
                cover->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        if (imgBigBlank[i]) {
            imgBigBlank[i]->setMouseTracking(true);
            imgBigBlank[i]->installEventFilter(this);
        }
    }
    for (int i = 0; i < 3; ++i) {
        picSmall[i] = m_description.button(QStringLiteral("picSmall") + QString::number(i + 1));
        if (picSmall[i])
            connect(picSmall[i], &kontura::cmdGrafButton::MouseUp, this,
                    [this, i] { picSmall_MouseUp(i + 1); });
    }
    Image1 = m_description.label(QStringLiteral("Image1"));
    if (Image1) {
        Image1->setMouseTracking(true);
        Image1->installEventFilter(this);
    }
    imgPLanguage = m_description.label(QStringLiteral("imgPLanguage"));
    imgSLanguage = m_description.label(QStringLiteral("imgSLanguage"));
    const auto onMouseUp = [this](const QString &name, void (frmstart::*handler)()) {
        if (kontura::cmdGrafButton *button = m_description.button(name))
            connect(button, &kontura::cmdGrafButton::MouseUp, this, handler);
    };
    onMouseUp(QStringLiteral("cmdGrafButton1"), &frmstart::cmdGrafButton1_MouseUp);
    onMouseUp(QStringLiteral("cmdAgent"), &frmstart::cmdAgent_MouseUp);
    onMouseUp(QStringLiteral("cmdQuestion"), &frmstart::cmdQuestion_MouseUp);
    onMouseUp(QStringLiteral("cmdClose"), &frmstart::cmdClose_MouseUp);
}

bool frmstart::Form_Load()
{
    Module1 &state = m_services.state;
    if (menurules::asksAboutResolution(m_services.dialogs.screenSize())) {
        const auto answer =
            m_services.dialogs.message(QMessageBox::Information, QString(), menurules::resolutionQuestion(),
                                       QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::No)
            return false;
    }
    LoadCharacter(m_services.agent, state, *this);
    if (!LoadLanguages(m_services)) {
        // Nothing is stored here: the language screen stores what the user picks.
        state.PrimaryLanguage = QStringLiteral("EN");
        state.SecondaryLanguage = QStringLiteral("RU");
        openSection(m_sections.language);
    }
    LoadCurrentTheme(m_services);
    // The character's window is not part of the menu: the menu goes to the
    // screen first (a few milliseconds sooner), the character a frame later.
    afterFirstPaint(this, [this] {
        if (m_services.state.Character)
            m_services.state.Character->show();
        greet();
    });
    return true;
}

void frmstart::greet()
{
    SpeakingCharacter *character = m_services.state.Character;
    if (!character)
        return;
    if (const auto greeting =
            menurules::greetingFor(m_services.state.PrimaryLanguage, m_services.clock.hour())) {
        character->setLanguageId(greeting->languageId);
        if (!greeting->text.isEmpty())
            character->speak(greeting->text, greeting->shown);
    }
    character->play(QStringLiteral("Greet"));
}

void frmstart::Form_Activate()
{
    const Module1 &state = m_services.state;
    const int charset = CharsetFor(state, true);
    for (QLabel *label : lblBig)
        setCharset(label, charset);
    for (kontura::cmdGrafButton *button : picSmall)
        setCharset(button, charset);
    if (const auto captions = menurules::captionsFor(state.PrimaryLanguage)) {
        for (int i = 0; i < 5; ++i) {
            if (lblBig[i])
                lblBig[i]->setText(captions->big[i]);
        }
        for (int i = 0; i < 3; ++i) {
            if (picSmall[i])
                picSmall[i]->setCaption(captions->small[i]);
        }
        if (imgPLanguage)
            imgPLanguage->setPixmap(imgFlagLeft(languages::flagIndex(state.PrimaryLanguage)));
    }
    const int secondary = languages::flagIndex(state.SecondaryLanguage);
    if (imgSLanguage && secondary >= 0)
        imgSLanguage->setPixmap(imgFlagLeft(secondary));
}

QCursor frmstart::picCursor()
{
    return programCursor(ProgramCursor::Arrow);
}

QCursor frmstart::picOPenhand()
{
    return programCursor(ProgramCursor::OpenHand);
}

QCursor frmstart::picClosedHand()
{
    return programCursor(ProgramCursor::ClosedHand);
}

QPixmap frmstart::imgFlagLeft(int index)
{
    return flagPicture(index);
}

bool frmstart::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

bool frmstart::eventFilter(QObject *watched, QEvent *event)
{
    const auto item = std::find(imgBigBlank.begin(), imgBigBlank.end(), watched);
    const int index = item == imgBigBlank.end() ? 0 : int(item - imgBigBlank.begin()) + 1;
    switch (event->type()) {
    case QEvent::MouseMove:
        if (index)
            imgBigBlank_MouseMove(index);
        // The area around the small items is not background: nothing changes there.
        return watched == Image1 || index;
    case QEvent::MouseButtonPress:
        if (index && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_pressedItem = index;
        return index != 0;
    case QEvent::MouseButtonRelease:
        if (index) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const bool click = m_pressedItem == index && mouse->button() == Qt::LeftButton &&
                               imgBigBlank[index - 1]->rect().contains(mouse->position().toPoint());
            m_pressedItem = 0;
            if (click)
                imgBigBlank_Click(index);
            return true;
        }
        return false;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void frmstart::mouseMoveEvent(QMouseEvent *event)
{
    Form_MouseMove();
    QWidget::mouseMoveEvent(event);
}

void frmstart::closeEvent(QCloseEvent *event)
{
    if (!event->spontaneous()) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    cmdClose_MouseUp();
}

void frmstart::Form_MouseMove()
{
    showHighlight(menurules::hover(menurules::Spot::Background, m_highlight));
}

void frmstart::imgBigBlank_MouseMove(int index)
{
    const auto spot = menurules::Spot(int(menurules::Spot::Item1) + index - 1);
    showHighlight(menurules::hover(spot, m_highlight));
}

void frmstart::showHighlight(menurules::Highlight highlight)
{
    m_highlight = highlight;
    for (int i = 0; i < 4; ++i) {
        const bool red = highlight.redItem == i + 1;
        if (imgBigRed[i])
            imgBigRed[i]->setVisible(red);
        setCaptionColour(lblBig[i], red ? CaptionRed : CaptionBlue);
    }
    for (kontura::cmdGrafButton *button : picSmall) {
        if (button)
            button->setVisible(highlight.smallShown);
    }
}

void frmstart::imgBigBlank_Click(int index)
{
    switch (index) {
    case 1:
        openSection(m_sections.language);
        break;
    case 2:
        openSection(m_sections.themes);
        break;
    case 3:
        openBoard(BoardMode::Practice, m_sections.practice);
        break;
    case 4:
        openSection(m_sections.dictionary);
        break;
    default:
        break;
    }
}

void frmstart::picSmall_MouseUp(int index)
{
    switch (index) {
    case 1:
        openBoard(BoardMode::Test, m_sections.test);
        break;
    case 2:
        openSection(m_sections.typing);
        break;
    case 3:
        openSection(m_sections.train);
        break;
    default:
        break;
    }
}

void frmstart::openSection(const SectionWindows::Factory &factory)
{
    if (!factory || m_leaving)
        return;
    if (std::unique_ptr<QDialog> window = factory(this))
        m_services.dialogs.exec(*window);
    Form_Activate();
}

void frmstart::openBoard(BoardMode mode, const SectionWindows::Factory &board)
{
    // Without a board window the mode stays as it was.
    if (!board || m_leaving)
        return;
    m_services.state.BoardMode = mode;
    openSection(board);
}

void frmstart::cmdGrafButton1_MouseUp()
{
    if (m_leaving)
        return;
    ShowAbout(m_services, this);
    Form_Activate();
}

void frmstart::cmdAgent_MouseUp()
{
    ToggleCharacter(m_services.state.Character, true);
}

void frmstart::cmdQuestion_MouseUp()
{
    if (m_leaving)
        return;
    ShowHelp(m_services, this, menurules::helpText(m_services.state.PrimaryLanguage));
    Form_Activate();
}

void frmstart::cmdClose_MouseUp()
{
    if (m_leaving || !ConfirmExit(m_services, this))
        return;
    m_leaving = true;
    SpeakingCharacter *character = m_services.state.Character;
    if (character && character->visible())
        waveGoodbye();
    else
        emit programEnds();
}

// The program ends when the wave is over; meanwhile the window keeps
// answering events.
void frmstart::waveGoodbye()
{
    m_farewell.emplace(m_services.clock.secondsSinceMidnight());
    m_services.state.Character->stop();
    m_services.state.Character->play(QStringLiteral("Wave"));
    if (!m_waveTimer) {
        m_waveTimer = new QTimer(this);
        m_waveTimer->setInterval(WaveLook);
        connect(m_waveTimer, &QTimer::timeout, this, [this] { tick(int(m_waveClock.restart())); });
    }
    m_waveClock.start();
    m_waveTimer->start();
}

void frmstart::tick(int milliseconds)
{
    if (!m_farewell)
        return;
    m_farewell->tick(milliseconds);
    if (!m_farewell->over())
        return;
    m_farewell.reset();
    m_waveTimer->stop();
    emit programEnds();
}

std::unique_ptr<frmstart> ShowMainMenu(Services &services, SectionWindows sections)
{
    auto menu = std::make_unique<frmstart>(services, std::move(sections));
    if (!menu->Form_Load())
        return nullptr;
    QObject::connect(menu.get(), &frmstart::programEnds, QCoreApplication::instance(),
                     [] { QCoreApplication::exit(0); });
    menu->show();
    menu->Form_Activate();
    return menu;
}
