/*
 * Builds and runs the modal theme picker. The constructor makes a bordered viewport that clips a
 * taller grid widget, a scroll track bound to that grid, and a red marker frame, then runs
 * Form_Load. Form_Load queries every theme; with none it reports and rejects, leaving m_tiles
 * empty so themesFound is false and makeThemeWindow returns null. Otherwise buildGrid makes a
 * frame, picture and name label for each record, and eventFilter turns a left press and release on
 * the same frame or picture into chooseTheme, which plays a click, moves the red frame, stores
 * Last_Theme and sets CurrentTheme. OK loads the current theme and accepts; the question button
 * shows help.
 */
#include "themes/frmtheme.h"

#include "themes/themegrid.h"

#include "core/databaseerror.h"
#include "core/module1.h"
#include "core/programfolder.h"
#include "core/services.h"
#include "core/settingsstore.h"
#include "core/sound/playcue.h"
#include "core/store/de.h"
#include "core/store/storedtext.h"
#include "core/ui/controlcharset.h"
#include "core/ui/fittext.h"
#include "core/ui/programcursor.h"
#include "core/ui/screenpixels.h"
#include "core/ui/scrolltrack.h"
#include "kontura/systemcolors.h"
#include "smallwindows/frmhelp.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <cmath>

namespace {

// System colour values of the grid's parts.
constexpr kontura::Color CaptionTextColor = kontura::SystemColorFlag | 9;
constexpr kontura::Color WindowColor = kontura::SystemColorFlag | 5;
constexpr kontura::Color ToolTipColor = kontura::SystemColorFlag | 24;
// Dark blue text for the theme names, set on each name's palette in buildGrid.
const QColor NameColor(0, 0, 128);

// A theme name keeps a readable least size when it shrinks to fit its tile.
constexpr double SmallestNameSize = 7.0;
// The title shrinks no further than this.
constexpr double SmallestTitleSize = 10.0;

// Sets the palette's Window role and turns on auto-fill; without auto-fill a plain QWidget does
// not paint its palette background.
void fillWith(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

frmTheme::frmTheme(Services &services, QWidget *parent)
    : FixedWindow(QStringLiteral(":/themes/frmtheme.json"), parent), m_services(services)
{
    // With tracking on, mouseMoveEvent also gets moves with no button held, so the arrow cursor
    // returns as soon as the pointer leaves the tiles.
    setMouseTracking(true);

    m_picture1 = new QFrame(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_picture1->setLineWidth(1);
    m_picture1->setGeometry(themegrid::Viewport);
    fillWith(m_picture1, kontura::resolveColor(CaptionTextColor, palette()));
    // The grid moves inside the viewport's border, which clips it.
    auto *inside = new QWidget(m_picture1);
    // The inner widget covers only the frame's contents rectangle, so the grid it clips never
    // draws over the 1-pixel border.
    inside->setGeometry(m_picture1->contentsRect());
    // The grid widget gets its size only in buildGrid, once the number of themes is known.
    m_picture2 = new QWidget(inside);
    m_picture2->setObjectName(QStringLiteral("Picture2"));
    fillWith(m_picture2, kontura::resolveColor(WindowColor, palette()));

    // Its content and row pitch are set in buildGrid, after the grid's height is known.
    m_picMain = new ScrollTrack(this);
    m_picMain->setObjectName(QStringLiteral("picMain"));
    m_picMain->setThumbSize(themegrid::ThumbSize);
    m_picMain->setTrackSize(themegrid::TrackSize);
    m_picMain->setPictures(programPicture(QStringLiteral("themes_track")),
                           programPicture(QStringLiteral("themes_thumb")));
    m_picMain->move(themegrid::TrackPosition);
    m_picMain->setFollow(ScrollTrack::Follow::Drag);
    m_picMain->setColourFollowsThumb(true);

    // The red frame is a child of the grid so it scrolls with the tiles it marks.
    m_imgRed = new QLabel(m_picture2);
    m_imgRed->setObjectName(QStringLiteral("imgRed"));
    m_imgRed->setPixmap(programPicture(QStringLiteral("themes_frame_red")));
    m_imgRed->setScaledContents(true);
    // The red frame only marks; a click on it reaches the theme's own frame.
    m_imgRed->setAttribute(Qt::WA_TransparentForMouseEvents);

    onMouseUp(QStringLiteral("cmdOk"), &frmTheme::cmdOk_MouseUp);
    onMouseUp(QStringLiteral("cmdQuestion"), &frmTheme::cmdQuestion_MouseUp);
    // Form_Load runs inside the constructor, so makeThemeWindow can test themesFound right after
    // construction.
    Form_Load();
}

void frmTheme::Form_Load()
{
    setCursor(m_cursors.arrow);
    // It stands centred on the screen like every other window (its description places it).

    if (De::requery(m_services.de.rstema, queries::AllThemes) < 1) {
        // The no-themes message is shown only when ReportFailedQuery has not already reported a
        // failed query.
        if (!ReportFailedQuery(m_services, m_services.de.rstema))
            m_services.dialogs.message(QMessageBox::Critical, QStringLiteral("Error"),
                                       QStringLiteral("There are no themes found"), QMessageBox::Ok);
        // Run anyway (the menu may), the window closes without showing.
        setAttribute(Qt::WA_DontShowOnScreen);
        // The zero-delay timer rejects once the caller's event loop runs; a reject inside the
        // constructor would come before exec and be lost.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    const Module1 &state = m_services.state;
    // Both titles and every theme name use the primary language's character set.
    const int charset = CharsetFor(state, true);
    buildGrid(charset);

    for (const QString &name : {QStringLiteral("lblChoose"), QStringLiteral("lblChoose2")}) {
        if (QLabel *title = label(name)) {
            setCharset(title, charset);
            title->setText(themegrid::title(state.PrimaryLanguage));
        }
    }
    // A long title shrinks to its label; the light twin behind it keeps the same size.
    if (QLabel *title = label(QStringLiteral("lblChoose"))) {
        fitTextToLabel(title, SmallestTitleSize);
        if (QLabel *twin = label(QStringLiteral("lblChoose2"))) {
            QFont font = twin->font();
            // Only the point size is copied; the twin keeps its other font settings.
            font.setPointSizeF(title->font().pointSizeF());
            twin->setFont(font);
        }
    }
}

void frmTheme::buildGrid(int charset)
{
    Recordset &themes = m_services.de.rstema;
    // An empty column name means the language has no column in the store; each name then shows a
    // fixed digit string.
    const QString column = languages::LanguageColumn(m_services.state.PrimaryLanguage);
    const QPixmap frame = programPicture(QStringLiteral("themes_frame"));
    QFont nameFont(QStringLiteral("Times New Roman"));
    // The names start at 9.75 points and are shrunk together further down.
    nameFont.setPointSizeF(9.75);
    QPalette namePalette = palette();
    namePalette.setColor(QPalette::WindowText, NameColor);
    namePalette.setColor(QPalette::Window, kontura::resolveColor(ToolTipColor, palette()));

    // One tile per record; i counts from 1 alongside the recordset, so tile i is record i and
    // theme i of the grid's numbering.
    m_tiles.reserve(themes.RecordCount());
    themes.MoveFirst();
    for (int i = 1; !themes.atEnd(); ++i, themes.MoveNext()) {
        Tile tile{};
        tile.imgBlue = new QLabel(m_picture2);
        tile.imgBlue->setPixmap(frame);
        tile.imgBlue->setScaledContents(true);
        // frameRect gives twips; pixels turns the rectangle into the label's geometry.
        tile.imgBlue->setGeometry(pixels(themegrid::frameRect(i)));

        tile.imgPic = new QLabel(m_picture2);
        tile.imgPic->setScaledContents(true);
        tile.imgPic->setGeometry(pixels(themegrid::pictureRect(i)));
        // Tracking lets MouseMove reach the event filter with no button held, so the open hand
        // shows while hovering.
        tile.imgPic->setMouseTracking(true);

        tile.lblTheme = new QLabel(m_picture2);
        tile.lblTheme->setGeometry(pixels(themegrid::nameRect(i)));
        tile.lblTheme->setFrameStyle(QFrame::Box | QFrame::Plain);
        tile.lblTheme->setAlignment(Qt::AlignCenter);
        tile.lblTheme->setFont(nameFont);
        tile.lblTheme->setPalette(namePalette);
        tile.lblTheme->setAutoFillBackground(true);
        tile.lblTheme->setTextFormat(Qt::PlainText);
        setCharset(tile.lblTheme, charset);
        tile.lblTheme->setText(column.isEmpty() ? QStringLiteral("1234567890123")
                                                : storedtext::display(themes.text(column), charset));

        const QSize shown = screenPixels(tile.imgPic, tile.imgPic->size());
        tile.imgPic->setPixmap(
            shownAtScreenPixels(LoadBlobPicture(themes, QStringLiteral("pic"), shown), tile.imgPic));
        for (QLabel *control : {tile.imgBlue, tile.imgPic}) {
            // eventFilter maps a control back to its theme through this property; the name labels
            // carry none, so clicking a name chooses nothing.
            control->setProperty("theme", i);
            control->installEventFilter(this);
        }
        m_tiles.append(tile);
    }
    // Every theme's name at one size, the one the longest name fits.
    QList<QLabel *> names;
    for (const Tile &tile : std::as_const(m_tiles))
        names << tile.lblTheme;
    // All names share the one size the longest name fits, down to SmallestNameSize; any name still
    // too wide is then elided.
    fitTextsToLabels(names, SmallestNameSize);
    for (QLabel *name : std::as_const(names))
        elideTextToLabel(name);

    // gridHeight works in twips; with 36 themes the last name ends at 9070 twips, taller than the
    // 7575-twip viewport.
    const int height = themegrid::gridHeight(themeCount());
    // Twips round up to whole pixels so no part of a row is cut; 11200 twips at 15 to a pixel
    // gives 747 pixels.
    m_picture2->setGeometry(0, 0, int(std::ceil(themegrid::GridWidth / double(TwipsPerPixel))),
                            int(std::ceil(height / double(TwipsPerPixel))));
    // The track takes the content's height and the viewport's height, both in twips.
    m_picMain->setContent(m_picture2, height, themegrid::ViewportHeight);
    m_picMain->setRowPitch(themegrid::RowPitch);

    // The red frame lies over the chosen theme's frame, the pictures in front of both.
    m_imgRed->raise();
    for (const Tile &tile : std::as_const(m_tiles))
        tile.imgPic->raise();
    moveRedFrame(themegrid::markedTheme(m_services.settings.ReadSetting(QStringLiteral("Last_Theme")),
                                        themeCount()));
}

QLabel *frmTheme::imgBlue(int i) const
{
    // Theme numbers are 1-based; the tile list is 0-based.
    return i >= 1 && i <= themeCount() ? m_tiles.at(i - 1).imgBlue : nullptr;
}

QLabel *frmTheme::imgPic(int i) const
{
    return i >= 1 && i <= themeCount() ? m_tiles.at(i - 1).imgPic : nullptr;
}

QLabel *frmTheme::lblTheme(int i) const
{
    return i >= 1 && i <= themeCount() ? m_tiles.at(i - 1).lblTheme : nullptr;
}

void frmTheme::moveRedFrame(int i)
{
    m_marked = i;
    // The red frame takes the blue frame's exact geometry and lies over it.
    m_imgRed->setGeometry(imgBlue(i)->geometry());
}

void frmTheme::chooseTheme(int i)
{
    PlayCue(m_services, Cue::Click);
    moveRedFrame(i);
    // Stored as a decimal number and read back through markedTheme the next time the window opens.
    m_services.settings.WriteSetting(QStringLiteral("Last_Theme"), QString::number(i));
    m_services.state.CurrentTheme = i;
}

void frmTheme::cmdOk_MouseUp()
{
    // Loads the theme that chooseTheme last set in CurrentTheme.
    LoadCurrentTheme(m_services);
    accept();
}

void frmTheme::cmdQuestion_MouseUp()
{
    ShowHelp(m_services, this, themegrid::helpText(m_services.state.PrimaryLanguage));
}

int frmTheme::themeOf(const QObject *control) const
{
    // A control without the property gives an invalid QVariant, which toInt turns into 0.
    return control->property("theme").toInt();
}

bool frmTheme::eventFilter(QObject *watched, QEvent *event)
{
    const int theme = themeOf(watched);
    if (theme < 1)
        return FixedWindow::eventFilter(watched, event);
    // The cursor changes apply only to the picture, not to the frame behind it.
    const bool picture = watched == imgPic(theme);
    switch (event->type()) {
    case QEvent::MouseMove:
        if (picture) {
            const bool held = static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton;
            setCursor(held ? m_cursors.closedHand : m_cursors.openHand);
        }
        // Moves over tiles stop here; the window's mouseMoveEvent never sees them.
        return true;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            // Remembers where the left button went down, for the click test on release.
            m_pressed = watched;
            if (picture)
                setCursor(m_cursors.closedHand);
        }
        return true;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return true;
        // A click: the left button went down and came up on the same control.
        const bool click = m_pressed == watched
            && static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint());
        // Cleared on every left release, so a later release elsewhere cannot pair with an old
        // press.
        m_pressed = nullptr;
        if (click)
            chooseTheme(theme);
        return true;
    }
    default:
        return FixedWindow::eventFilter(watched, event);
    }
}

void frmTheme::mouseMoveEvent(QMouseEvent *event)
{
    // Only the window's own background gives back the program cursor.
    if (!childAt(event->position().toPoint()))
        setCursor(m_cursors.arrow);
    FixedWindow::mouseMoveEvent(event);
}

std::unique_ptr<QDialog> makeThemeWindow(Services &services, QWidget *parent)
{
    auto window = std::make_unique<frmTheme>(services, parent);
    // With no tiles the window is destroyed here and the caller gets null.
    if (!window->themesFound())
        return nullptr;
    return window;
}
