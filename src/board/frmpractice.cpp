/*
 * Runs the picture board window in both modes. Form_Load queries the theme's words, builds the
 * viewport, card area and scroll track, shuffles the cards and places one per word, and then draws
 * each card's picture and words from the record set in shuffled order. Mouse input on cards,
 * choices, the restart image and the card area arrives through eventFilter, routed by properties
 * set when those widgets are made. In practice mode a click toggles the translation. In test mode
 * a click opens the choice popup, and a choice either counts as right or starts the blink that
 * tmrBlink drives. Restart reshuffles and redraws, and Close clears the board mode and accepts.
 */
#include "board/frmpractice.h"

#include "board/boardrules.h"
#include "board/boardtexts.h"

#include "core/character/speakingcharacter.h"
#include "core/character/togglecharacter.h"
#include "core/characterplace.h"
#include "core/databaseerror.h"
#include "core/module1.h"
#include "core/quiz/reactions.h"
#include "core/programfolder.h"
#include "core/services.h"
#include "core/settingsstore.h"
#include "core/sound/playcue.h"
#include "core/sound/speakword.h"
#include "core/store/de.h"
#include "core/store/languages.h"
#include "core/store/storedtext.h"
#include "core/ui/controlcharset.h"
#include "core/ui/fittext.h"
#include "core/ui/programcursor.h"
#include "core/ui/screenpixels.h"
#include "core/ui/scrolltrack.h"
#include "core/ui/timerguard.h"
#include "smallwindows/frmexit.h"
#include "smallwindows/frmhelp.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

using namespace boardrules;

namespace {

// Places of the board's own parts in twips; the description holds the rest.
const QRect ViewportTwips(180, 1725, 9480, 7075);  // Picture1: 632 x 471 2/3 px
const QPoint TrackTwips(9700, 1680);               // picMain: 646 2/3, 112 px
// The track is forced to this pixel size only when its pictures give it some other size.
const QSize TrackSize(11, 476);
const QSize ThumbSize(11, 20);
const QColor CardAreaColour(192, 255, 255);
// The twip point handed to characterplace::over, which gives where the character moves when the
// board loads.
const QPoint CharacterPlace(699, 90);
constexpr int CharacterTravel = 1000;
// The counter captions of some languages ("Неправильно:") are wider than
// their labels and shrink down to this size.
constexpr double SmallestCaptionSize = 8.0;
// The popup's question and its choices are one line each, however long the word.
constexpr double SmallestQuestionSize = 6.0;

// Dynamic property names. Each card element carries its 1-based card number, and each choice label
// carries its 0-based column index; eventFilter reads them to route mouse events.
const char CardProperty[] = "card";
const char VariantProperty[] = "variant";

// setVariantHighlight fills %1 with VariantNormal or VariantHighlight.
const QString VariantStyle = QStringLiteral(
    "QLabel { color: rgb(0, 128, 0); background: %1; border: 1px solid black; }");
const QString VariantNormal = QStringLiteral("rgb(255, 224, 192)");
const QString VariantHighlight = QStringLiteral("rgb(255, 192, 192)");

QFont cardFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

// A centred, wrapping word label in the card area, named from a prefix and the card number (for
// example lblPL3). It uses plain text so stored words are never read as markup.
QLabel *cardLabel(QWidget *area, const QColor &colour, int card, const QString &name)
{
    auto *label = new QLabel(area);
    label->setObjectName(name + QString::number(card));
    label->setFont(cardFont());
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// A word label grows downwards from its top to show every line.
void fitHeight(QLabel *label)
{
    // An empty or one-line word keeps one label line of height. A word that wraps gets the taller
    // height from heightForWidth, growing down from a fixed top.
    const int oneLine = pixels(LabelLineHeight);
    label->resize(label->width(), std::max(oneLine, label->heightForWidth(label->width())));
}

} // namespace

frmPractice::frmPractice(Services &services, QWidget *parent)
    : FixedWindow(QStringLiteral(":/board/frmpractice.json"), parent)
    , m_services(services)
{
    // The timer hands exactly one interval to tick() on each timeout. It runs only from a wrong
    // choice until the blink ends.
    m_tmrBlink = new QTimer(this);
    m_tmrBlink->setObjectName(QStringLiteral("tmrBlink"));
    m_tmrBlink->setInterval(Blink::Interval);
    connect(m_tmrBlink, &QTimer::timeout, this, [this] { tick(Blink::Interval); });

    m_picAnim = label(QStringLiteral("picAnim"));
    m_imgRestartBlank = label(QStringLiteral("imgRestartBlank"));
    m_lblTryNum = label(QStringLiteral("lblTryNum"));
    m_lblFoundNum = label(QStringLiteral("lblFoundNum"));
    // One label per choice column. Later code checks each entry for null before using it.
    for (int k = 0; k < ChoiceTable::Columns; ++k)
        m_lblVariant << label(QStringLiteral("lblVariant%1").arg(k));
    // The stored words behind the choices, indexed like m_lblVariant. They are filled when the
    // popup opens and compared when a choice is pressed.
    m_variantWords.resize(ChoiceTable::Columns);

    onMouseUp(QStringLiteral("cmdAgent"), &frmPractice::cmdAgent_MouseUp);
    onMouseUp(QStringLiteral("cmdQuestion"), &frmPractice::cmdQuestion_MouseUp);
    onMouseUp(QStringLiteral("cmdClose"), &frmPractice::cmdClose_MouseUp);
    // Moves without a pressed button also reach mouseMoveEvent, which hides the popup once the
    // pointer is over the window's background.
    setMouseTracking(true);

    // Runs last, after the timer, the looked-up controls and the button handlers are in place.
    Form_Load();
}

frmPractice::~frmPractice() = default;

QWidget *frmPractice::picInfo() const
{
    return description().control(QStringLiteral("picInfo"));
}

bool frmPractice::isTest() const
{
    return m_services.state.BoardMode == BoardMode::Test;
}

bool frmPractice::isPractice() const
{
    return m_services.state.BoardMode == BoardMode::Practice;
}

void frmPractice::Form_Load()
{
    Module1 &state = m_services.state;
    if (state.Character) {
        // The character is stopped before it is sent to its place over the board.
        state.Character->stop();
        const QPoint place = characterplace::over(*this, CharacterPlace);
        state.Character->moveTo(place.x(), place.y(), CharacterTravel);
    }
    Recordset &rswrd = m_services.de.rswrd;
    // The row count becomes m_wordCount, and cards are numbered 1 to m_wordCount.
    m_wordCount = De::requery(rswrd, queries::WordsOfTheme(state.CurrentTheme));
    // A failed query or an empty theme returns before m_loaded is set. LoadBoard then discards the
    // board, and showEvent rejects it if it is shown anyway.
    if (ReportFailedQuery(m_services, rswrd))
        return;
    if (m_wordCount < 1) {
        m_services.dialogs.message(QMessageBox::Warning, QStringLiteral("No words"),
                                   QStringLiteral("There are no words in this theme"), QMessageBox::Ok);
        return;
    }
    m_loaded = true;
    LoadCurrentTheme(m_services);
    // The primary charset serves the headers, the question and lblPL. The secondary charset serves
    // lblSL and the choices.
    m_primaryCharset = CharsetFor(state, true);
    m_secondaryCharset = CharsetFor(state, false);
    for (const char *name : {"lblHeader", "lblNumWords", "lblChoices"})
        setCharset(description().control(QString::fromLatin1(name)), m_primaryCharset);
    setCaptions();

    // Order matters here. buildCardArea makes Picture2 and the popup that PlaceCards parents cards
    // into. ShuffleCards fills m_CardOrder, which PicDraw reads.
    buildCardArea();
    ShuffleCards();
    PlaceCards();
    PicDraw();

    showRestart(Look::Normal);
    // The choice labels get the secondary charset after buildCardArea has moved them into the
    // popup.
    for (QLabel *variant : std::as_const(m_lblVariant))
        setCharset(variant, m_secondaryCharset);
}

void frmPractice::setCaptions()
{
    const boardtexts::Captions captions = boardtexts::captionsFor(m_services.state.PrimaryLanguage);
    // An unknown language keeps every caption from the design.
    if (!captions.known)
        return;
    // The header and word count are optional; the two counter captions are required.
    if (QLabel *header = label(QStringLiteral("lblHeader"))) {
        header->setText(captions.headerPrefix
                        + storedtext::display(m_services.state.CurrentThemeName, m_primaryCharset));
    }
    if (QLabel *count = label(QStringLiteral("lblNumWords")))
        count->setText(captions.countPrefix + QString::number(m_wordCount));
    // The two counters' captions share one size.
    QLabel *found = require<QLabel>(QStringLiteral("lblFound"));
    QLabel *wrong = require<QLabel>(QStringLiteral("lblTry"));
    found->setText(captions.found);
    wrong->setText(captions.wrong);
    // Both captions shrink to one common size, never below 8 points.
    fitTextsToLabels({found, wrong}, SmallestCaptionSize);
}

// The viewport, the card area inside it, the scroll track, and the counter
// panel's and popup's own controls moved into their containers.
void frmPractice::buildCardArea()
{
    m_picture1 = new QWidget(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    // Picture1 is the fixed viewport. It clips Picture2, which the scroll track moves inside it.
    m_picture1->setGeometry(pixels(ViewportTwips));
    m_picture1->setAutoFillBackground(true);
    QPalette palette = m_picture1->palette();
    palette.setColor(QPalette::Window, CardAreaColour);
    m_picture1->setPalette(palette);
    m_picture1->setCursor(m_cursors.openHand);
    m_picture1->setMouseTracking(true);
    // The viewport and card area route their mouse events through eventFilter, which consumes
    // them.
    m_picture1->installEventFilter(this);

    m_picture2 = new QWidget(m_picture1);
    m_picture2->setObjectName(QStringLiteral("Picture2"));
    m_picture2->setAutoFillBackground(true);
    m_picture2->setPalette(palette);
    m_picture2->setMouseTracking(true);
    m_picture2->installEventFilter(this);

    m_picMain = new ScrollTrack(this);
    m_picMain->setObjectName(QStringLiteral("picMain"));
    m_picMain->setThumbSize(ThumbSize);
    m_picMain->setPictures(programPicture(QStringLiteral("board_track")),
                           programPicture(QStringLiteral("board_thumb")));
    if (m_picMain->size() != TrackSize)
        m_picMain->setTrackSize(TrackSize);
    m_picMain->move(pixels(TrackTwips.x()), pixels(TrackTwips.y()));
    m_picMain->setFollow(ScrollTrack::Follow::ThumbMove);

    if (QWidget *panel = picInfo()) {
        // The counters are moved into picInfo, so hiding that panel in practice mode hides them
        // too.
        for (const char *name : {"lblTry", "lblTryNum", "lblFound", "lblFoundNum"}) {
            if (QWidget *control = description().control(QString::fromLatin1(name))) {
                control->setParent(panel);
                control->show();
            }
        }
    }
    if (m_picAnim) {
        // The popup lives in the card area, so it scrolls with the cards and popupTopLeft can work
        // in card-area coordinates.
        m_picAnim->setParent(m_picture2);
        m_picAnim->hide();
        m_picAnim->setCursor(m_cursors.openHand);
        m_picAnim->setMouseTracking(true);
        m_picAnim->installEventFilter(this);
        QWidget *question = description().control(QStringLiteral("lblChoices"));
        QList<QWidget *> parts{question};
        for (QLabel *variant : std::as_const(m_lblVariant))
            parts << variant;
        for (QWidget *part : parts) {
            if (!part)
                continue;
            part->setParent(m_picAnim);
            part->show();
        }
        // The question label lets clicks through to the popup itself.
        if (question)
            question->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    for (int k = 0; k < m_lblVariant.size(); ++k) {
        QLabel *variant = m_lblVariant.at(k);
        if (!variant)
            continue;
        // The 0-based column index that eventFilter passes to the choice handlers.
        variant->setProperty(VariantProperty, k);
        variant->setMouseTracking(true);
        variant->setCursor(m_cursors.openHand);
        variant->installEventFilter(this);
    }
    // -1 highlights no choice, so every label starts with the normal background.
    setVariantHighlight(-1);
    if (m_imgRestartBlank) {
        m_imgRestartBlank->setMouseTracking(true);
        m_imgRestartBlank->installEventFilter(this);
    }
}

void frmPractice::ShuffleCards()
{
    // Fills m_CardOrder and m_ChoiceTable for the current word count.
    boardrules::ShuffleCards(m_wordCount, m_services.random, m_CardOrder, m_ChoiceTable);
}

void frmPractice::PlaceCards()
{
    // The thumb shows only beyond 20 cards.
    m_picMain->setThumbVisible(thumbVisible(m_wordCount));
    const QColor black(0, 0, 0);
    const QColor red(255, 0, 0);
    m_cards.resize(m_wordCount);
    for (int i = 1; i <= m_wordCount; ++i) {
        Card &card = m_cards[i - 1];
        // The twip rectangle from cardPicture, converted to pixels; both labels share its width.
        const QRect picture = pixels(cardPicture(i));
        card.imgWord = new QLabel(m_picture2);
        card.imgWord->setObjectName(QStringLiteral("imgWord%1").arg(i));
        card.imgWord->setFrameStyle(QFrame::Box | QFrame::Plain);
        card.imgWord->setLineWidth(1);
        card.imgWord->setGeometry(picture);
        card.lblPL = cardLabel(m_picture2, black, i, QStringLiteral("lblPL"));
        setCharset(card.lblPL, m_primaryCharset);
        card.lblPL->setGeometry(QRect(pixels(primaryLabelTopLeft(i).x()), pixels(primaryLabelTopLeft(i).y()),
                                      picture.width(), pixels(LabelLineHeight)));
        card.lblSL = cardLabel(m_picture2, red, i, QStringLiteral("lblSL"));
        setCharset(card.lblSL, m_secondaryCharset);
        card.lblSL->setGeometry(QRect(pixels(secondaryLabelTopLeft(i).x()),
                                      pixels(secondaryLabelTopLeft(i).y()), picture.width(),
                                      pixels(LabelLineHeight)));
        // A translation stays hidden until its card is clicked in practice mode or answered right
        // in test mode.
        card.lblSL->hide();
        // All three elements carry the same card number, so a click on either label counts as a
        // click on the picture.
        for (QLabel *element : {card.imgWord.data(), card.lblPL.data(), card.lblSL.data()}) {
            element->setProperty(CardProperty, i);
            element->setMouseTracking(true);
            element->setCursor(m_cursors.openHand);
            element->installEventFilter(this);
        }
    }
    const int heightTwips = cardAreaHeight(m_wordCount);
    m_picture2->setGeometry(0, 0, pixels(CardAreaWidth), pixels(heightTwips));
    // The track gets the content and viewport heights in twips, and scrolls by RowPitch per row.
    m_picMain->setContent(m_picture2, heightTwips, ViewportTwips.height());
    m_picMain->setRowPitch(RowPitch);
    // The popup is raised above the cards just created, which would otherwise cover it.
    if (m_picAnim)
        m_picAnim->raise();
}

void frmPractice::PicDraw()
{
    Recordset &rswrd = m_services.de.rswrd;
    const QString primaryColumn = languages::LanguageColumn(m_services.state.PrimaryLanguage);
    const QString secondaryColumn = languages::LanguageColumn(m_services.state.SecondaryLanguage);
    for (int i = 1; i <= m_wordCount; ++i) {
        Card &card = m_cards[i - 1];
        rswrd.MoveFirst();
        // The record for card i is reached by counting from the first row. For example,
        // CardOrder[0] = 4 moves three rows past the first, to the fourth row.
        rswrd.Move(m_CardOrder.at(i - 1) - 1);
        // The picture is loaded at the label's content size in screen pixels, then converted for
        // display.
        const QSize shown = screenPixels(card.imgWord, card.imgWord->contentsRect().size());
        card.imgWord->setPixmap(
            shownAtScreenPixels(LoadBlobPicture(rswrd, QStringLiteral("rasm"), shown), card.imgWord));
        card.imgWord->show();
        // An empty column name leaves the word and label text as they were.
        if (!primaryColumn.isEmpty()) {
            card.primaryWord = rswrd.text(primaryColumn);
            card.lblPL->setText(storedtext::display(card.primaryWord, m_primaryCharset));
            fitHeight(card.lblPL);
        }
        card.lblPL->show();
        card.lblPL->raise();
        if (!secondaryColumn.isEmpty()) {
            card.secondaryWord = rswrd.text(secondaryColumn);
            card.lblSL->setText(storedtext::display(card.secondaryWord, m_secondaryCharset));
            fitHeight(card.lblSL);
        }
        // Each redraw hides every translation again, which is how a restart clears answers shown
        // earlier.
        card.lblSL->hide();
        card.lblSL->raise();
    }
    if (m_picAnim)
        m_picAnim->raise();
}

bool frmPractice::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    const bool move = type == QEvent::MouseMove;
    const bool release = type == QEvent::MouseButtonRelease;
    // Events other than mouse events go to the base filter untouched.
    if (!press && !move && !release)
        return FixedWindow::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    const auto &mouse = static_cast<const QMouseEvent &>(*event);

    // Cards are checked first. Press and double click go to card_MouseDown, and a release only
    // restores the open hand. Returning true keeps the event from the watched widget.
    if (const QVariant card = widget->property(CardProperty); card.isValid()) {
        if (press)
            card_MouseDown(card.toInt(), widget, mouse);
        else if (move)
            card_MouseMove(card.toInt(), widget, mouse);
        else
            widget->setCursor(m_cursors.openHand);
        return true;
    }
    if (const QVariant variant = widget->property(VariantProperty); variant.isValid()) {
        if (press) {
            lblVariant_MouseDown(variant.toInt(), mouse.button());
        } else if (move) {
            lblVariant_MouseMove(variant.toInt());
        } else {
            widget->setCursor(m_cursors.openHand);
        }
        return true;
    }
    // A move with no button held shows the hover look; the window's mouseMoveEvent sets it back to
    // normal.
    if (widget == m_imgRestartBlank) {
        if (press)
            imgRestartBlank_MouseDown();
        else if (release)
            imgRestartBlank_MouseUp();
        else if (mouse.buttons() == Qt::NoButton)
            showRestart(Look::Hover);
        return true;
    }
    if (widget == m_picture1 || widget == m_picture2 || widget == m_picAnim) {
        // Background clicks on the viewport and card area are swallowed without effect.
        if (move || (release && widget == m_picAnim))
            widget->setCursor(m_cursors.openHand);
        return true;
    }
    return false;
}

// The window's background: the program's pointer, the popup goes, the
// restart image shows its normal picture.
void frmPractice::mouseMoveEvent(QMouseEvent *event)
{
    // Leaving the card area for the window background hides the popup and resets the restart
    // picture.
    setCursor(m_cursors.arrow);
    hidePopup();
    showRestart(Look::Normal);
    FixedWindow::mouseMoveEvent(event);
}

void frmPractice::showEvent(QShowEvent *event)
{
    FixedWindow::showEvent(event);
    // A board without words is never shown, even when a caller runs it.
    if (!m_loaded)
        QTimer::singleShot(0, this, &QDialog::reject);
}

void frmPractice::card_MouseDown(int card, QWidget *element, const QMouseEvent &event)
{
    // The hand closes even while a blink runs. Only the card's action waits for the blink to end.
    if (event.button() == Qt::LeftButton)
        element->setCursor(m_cursors.closedHand);
    if (m_blink.running())
        return;
    if (isPractice()) {
        QLabel *lblSL = m_cards.at(card - 1).lblSL;
        // The label's new visibility is the opposite of its old one. The word is spoken only when
        // it has just been shown.
        lblSL->setVisible(lblSL->isHidden());
        if (!lblSL->isHidden())
            SpeakWord(m_services, m_cards.at(card - 1).secondaryWord);
    } else if (isTest()) {
        // The pointer's position inside the element clicked, used for where the popup opens.
        testCard_MouseDown(card, event.button(), event.position().toPoint());
    }
}

void frmPractice::card_MouseMove(int card, QWidget *element, const QMouseEvent &event)
{
    element->setCursor(event.buttons() & Qt::LeftButton ? m_cursors.closedHand : m_cursors.openHand);
    // Moving onto a card other than the one whose popup is open hides the popup.
    if (card != m_CurrentCard)
        hidePopup();
}

void frmPractice::testCard_MouseDown(int card, Qt::MouseButton button, const QPoint &inElement)
{
    // Only the left and right buttons open the popup; any other button closes it.
    if (button != Qt::LeftButton && button != Qt::RightButton) {
        hidePopup();
        return;
    }
    if (!m_picAnim)
        return;
    for (int k = 1; k <= ChoiceTable::Columns; ++k) {
        QLabel *variant = m_lblVariant.at(k - 1);
        // The table gives, for card and column k, the card number whose translation is offered.
        const int choice = m_ChoiceTable.at(card, k);
        // A board of fewer than five cards offers fewer choices.
        const bool offered = choice >= 1 && choice <= m_cards.size();
        m_variantWords[k - 1] = offered ? m_cards.at(choice - 1).secondaryWord : QString();
        if (variant) {
            // The label shows the card's displayed text in the secondary charset, while
            // m_variantWords keeps the stored word for comparison.
            variant->setText(offered ? m_cards.at(choice - 1).lblSL->text() : QString());
            fitTextToLabel(variant, SmallestQuestionSize);
            variant->setVisible(offered);
        }
    }
    const Card &clicked = m_cards.at(card - 1);
    if (QLabel *question = label(QStringLiteral("lblChoices"))) {
        question->setText(clicked.lblPL->text());
        fitTextToLabel(question, SmallestQuestionSize);
    }

    PopupFrame frame;
    frame.pictureTopLeft = clicked.imgWord->pos();
    frame.pointerInElement = inElement;
    // Negative while the area is scrolled, so popupTopLeft can compare the popup against the
    // viewport's bottom.
    frame.cardAreaTop = m_picture2->y();
    frame.viewportHeight = m_picture1->height();
    frame.viewportWidth = m_picture1->width();
    frame.cardAreaWidth = m_picture2->width();
    frame.popup = m_picAnim->size();
    m_picAnim->move(popupTopLeft(frame));

    // The card is recorded even when no popup opens, and tick() and the choice handlers read it.
    m_CurrentCard = card;
    // A card whose translation is already shown gets no popup.
    if (clicked.lblSL->isHidden()) {
        setVariantHighlight(-1);
        m_picAnim->show();
        m_picAnim->raise();
    } else {
        hidePopup();
    }
}

void frmPractice::lblVariant_MouseMove(int index)
{
    setVariantHighlight(index);
}

void frmPractice::setVariantHighlight(int highlighted)
{
    // -1 matches no index, so every label gets the normal background.
    for (int k = 0; k < m_lblVariant.size(); ++k) {
        if (QLabel *variant = m_lblVariant.at(k))
            variant->setStyleSheet(VariantStyle.arg(k == highlighted ? VariantHighlight : VariantNormal));
    }
}

void frmPractice::lblVariant_MouseDown(int index, Qt::MouseButton button)
{
    // Only a left press counts, and only while m_CurrentCard names an existing card.
    if (button == Qt::LeftButton && m_CurrentCard >= 1 && m_CurrentCard <= m_cards.size()) {
        // value() returns null for an index out of range.
        if (QLabel *variant = m_lblVariant.value(index))
            variant->setCursor(m_cursors.closedHand);
        // By text: another card with the same word counts as right too.
        if (m_variantWords.value(index) == m_cards.at(m_CurrentCard - 1).secondaryWord)
            chooseRight();
        else
            chooseWrong();
        hidePopup();
    }
    // Once the right count equals the number of words, the character plays Announce.
    if (m_counters.right == m_wordCount && m_services.state.Character)
        m_services.state.Character->play(QStringLiteral("Announce"));
}

void frmPractice::showCounters()
{
    if (m_lblFoundNum)
        m_lblFoundNum->setText(QString::number(m_counters.right));
    if (m_lblTryNum)
        m_lblTryNum->setText(QString::number(m_counters.wrong));
}

void frmPractice::chooseRight()
{
    const Card &card = m_cards.at(m_CurrentCard - 1);
    // Showing the translation stops this card's popup from opening again.
    card.lblSL->show();
    m_counters.countRight();
    showCounters();
    PlayCue(m_services, Cue::Right);
    SpeakWord(m_services, card.secondaryWord);
    if (SpeakingCharacter *character = m_services.state.Character)
        character->play(rightAnimation(m_services.clock.secondsSinceMidnight()));
}

void frmPractice::chooseWrong()
{
    // start() keeps the toggle count from before, and the timer then feeds tick().
    m_blink.start();
    m_tmrBlink->start();
    m_counters.countWrong();
    showCounters();
    if (SpeakingCharacter *character = m_services.state.Character) {
        character->stop();
        character->play(wrongAnimation(m_services.clock.secondsSinceMidnight()));
    }
    PlayCue(m_services, Cue::Wrong);
}

void frmPractice::tick(int milliseconds)
{
    const int toggles = m_blink.tick(milliseconds);
    // Only an odd number of toggles flips the picture. Six single-interval ticks flip it six times
    // and leave it shown, as it was before.
    if (toggles % 2 == 1 && m_CurrentCard >= 1 && m_CurrentCard <= m_cards.size()) {
        QLabel *picture = m_cards.at(m_CurrentCard - 1).imgWord;
        picture->setVisible(picture->isHidden());
    }
    // The timer stops once the blink counter has stopped itself.
    if (!m_blink.running())
        m_tmrBlink->stop();
}

void frmPractice::hidePopup()
{
    if (m_picAnim)
        m_picAnim->hide();
}

void frmPractice::showRestart(Look look)
{
    if (!m_imgRestartBlank)
        return;
    // The same look is not loaded again.
    if (m_restartLook == look)
        return;
    m_restartLook = look;
    // Indexed by the Look value, so the array's order has to match the enum's order.
    static const char *const names[] = {"board_restart_up", "board_restart_hover", "board_restart_down"};
    m_imgRestartBlank->setPixmap(programPicture(QString::fromLatin1(names[int(look)])));
}

void frmPractice::imgRestartBlank_MouseDown()
{
    showRestart(Look::Pressed);
    // The counters reset on press; the cards are dealt anew on release.
    m_counters.reset();
    showCounters();
}

void frmPractice::imgRestartBlank_MouseUp()
{
    if (SpeakingCharacter *character = m_services.state.Character) {
        character->stop();
        character->play(QStringLiteral("Process"));
    }
    showRestart(Look::Normal);
    // Choices filled from the old order would no longer match their cards.
    hidePopup();
    // The blinking card is dealt anew; a blink left running could end with its picture hidden.
    m_blink.reset();
    // The timer stops along with the blink, or tick() would keep firing with nothing to toggle.
    m_tmrBlink->stop();
    ShuffleCards();
    PicDraw();
}

void frmPractice::cmdAgent_MouseUp()
{
    ToggleCharacter(m_services.state.Character, true);
}

void frmPractice::cmdQuestion_MouseUp()
{
    const QString text = boardtexts::helpText(m_services.state.BoardMode, m_services.state.PrimaryLanguage);
    // runModal keeps a TimerGuard on the blink timer while the help dialog runs.
    runModal([this, &text] { ShowHelp(m_services, this, text); });
}

void frmPractice::cmdClose_MouseUp()
{
    bool confirmed = false;
    runModal([this, &confirmed] { confirmed = ConfirmExit(m_services, this); });
    // A refused exit leaves the board and its state unchanged.
    if (!confirmed)
        return;
    // The mode and theme name are cleared so the caller finds no board running.
    m_services.state.BoardMode = BoardMode::None;
    m_services.state.CurrentThemeName.clear();
    // stop() keeps the blink count, unlike reset().
    m_blink.stop();
    m_tmrBlink->stop();
    accept();
}

void frmPractice::runModal(const std::function<void()> &modal)
{
    // The guard lives until modal() returns.
    const TimerGuard paused(*m_tmrBlink);
    modal();
}

std::unique_ptr<frmPractice> LoadBoard(Services &services, QWidget *parent)
{
    auto board = std::make_unique<frmPractice>(services, parent);
    // A board that found no words or whose query failed is discarded, and the caller gets null.
    if (!board->Loaded())
        return nullptr;
    if (services.state.BoardMode == BoardMode::Practice) {
        // In practice mode the counter panel, holding the counters moved into it, is hidden.
        if (QWidget *panel = board->picInfo())
            panel->hide();
    }
    return board;
}
