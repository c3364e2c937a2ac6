#pragma once

#include "menu/menurules.h"
#include "menu/sectionwindows.h"

#include "core/module1.h"
#include "core/ui/windowdescription.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QTimer;
struct Services;
namespace kontura {
class cmdGrafButton;
}

// The program's home window: loads the speaking character, makes sure both
// languages are chosen, greets, and offers the five big items and, under the
// fifth, the three small ones. Every section opens modally over it; it is
// never hidden and refreshes its captions and flags each time it becomes
// active. It also lends its pointers and flags to the other windows.
class frmstart final : public QWidget
{
    Q_OBJECT

public:
    explicit frmstart(Services &services, QWidget *parent = nullptr);
    frmstart(Services &services, SectionWindows sections, QWidget *parent = nullptr);

    // The start-up steps, run once before the window is shown. False when the
    // user chose not to go on with this screen size: the program ends then.
    // The character comes on and greets once this window has been painted.
    bool Form_Load();
    // Fonts, captions and flags from the current selection.
    void Form_Activate();

    // The borrowed pictures: the arrow pointer of every window, the open and
    // closed hands of the board and theme screens, and the six flags in flag
    // order (DE, EN, FR, UZ, RU, SP); a null picture outside 0 to 5.
    static QCursor picCursor();
    static QCursor picOPenhand();
    static QCursor picClosedHand();
    static QPixmap imgFlagLeft(int index);

    // The window's controls by name, as its description made them.
    QWidget *control(const QString &name) const { return m_description.control(name); }

    // Lets time pass for the farewell wave; the menu's own timer calls this,
    // tests may too.
    void tick(int milliseconds);

signals:
    // The user confirmed leaving and the farewell is over: end the program now.
    void programEnds();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // The window system's close request asks first, like the close button.
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_MouseMove();
    void imgBigBlank_MouseMove(int index);
    void imgBigBlank_Click(int index);
    void picSmall_MouseUp(int index);
    void cmdGrafButton1_MouseUp();
    void cmdAgent_MouseUp();
    void cmdQuestion_MouseUp();
    void cmdClose_MouseUp();

    void showHighlight(menurules::Highlight highlight);
    void openSection(const SectionWindows::Factory &factory);
    void openBoard(BoardMode mode, const SectionWindows::Factory &board);
    void greet();
    void waveGoodbye();

    Services &m_services;
    SectionWindows m_sections;
    WindowDescription m_description;
    std::array<QLabel *, 5> imgBigBlank{};
    std::array<QLabel *, 5> imgBigRed{}; // item 5 has no highlight
    std::array<QLabel *, 5> lblBig{};
    std::array<kontura::cmdGrafButton *, 3> picSmall{};
    QLabel *Image1 = nullptr;
    QLabel *imgPLanguage = nullptr;
    QLabel *imgSLanguage = nullptr;
    menurules::Highlight m_highlight;
    int m_pressedItem = 0;
    // Set once leaving is confirmed: the window still answers events while the
    // character waves, but opens nothing more.
    bool m_leaving = false;
    std::optional<menurules::Farewell> m_farewell;
    QTimer *m_waveTimer = nullptr;
    QElapsedTimer m_waveClock;
};

// Makes the main menu, runs its start-up and shows it; programEnds quits the
// application. Null when the program must end at once (the user declined to
// go on with the screen size).
std::unique_ptr<frmstart> ShowMainMenu(Services &services, SectionWindows sections);
