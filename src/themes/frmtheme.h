#pragma once

#include "core/ui/fixedwindow.h"
#include "core/ui/programcursor.h"

#include <QVector>

#include <memory>

class QFrame;
class QLabel;
class ScrollTrack;
struct Services;

// The theme window: every theme of the vocabulary as a scrollable grid of
// pictures, seven to a row, each with its name in the primary language, and a
// red frame on the chosen one. A click on a theme chooses it at once (the
// "Last_Theme" setting and CurrentTheme); OK reloads the current theme's name
// and closes. There is no cancel.
class frmTheme final : public FixedWindow
{
    Q_OBJECT

public:
    explicit frmTheme(Services &services, QWidget *parent = nullptr);

    // False when the database had no theme: the message has been shown and
    // the window closes as soon as it runs.
    bool themesFound() const { return !m_tiles.isEmpty(); }
    int themeCount() const { return int(m_tiles.size()); }

    // The tiles' controls by theme number (1..themeCount()), nullptr outside.
    QLabel *imgBlue(int i) const;
    QLabel *imgPic(int i) const;
    QLabel *lblTheme(int i) const;
    QLabel *imgRed() const { return m_imgRed; }
    QFrame *Picture1() const { return m_picture1; }
    QWidget *Picture2() const { return m_picture2; }
    ScrollTrack *picMain() const { return m_picMain; }
    // The theme the red frame marks.
    int markedTheme() const { return m_marked; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    struct Tile
    {
        QLabel *imgBlue;
        QLabel *imgPic;
        QLabel *lblTheme;
    };

    void Form_Load();
    // The tiles, their names in the primary language's character set.
    void buildGrid(int charset);
    void moveRedFrame(int i);
    void chooseTheme(int i);
    void cmdOk_MouseUp();
    void cmdQuestion_MouseUp();
    int themeOf(const QObject *control) const;

    Services &m_services;
    QFrame *m_picture1 = nullptr;
    QWidget *m_picture2 = nullptr;
    ScrollTrack *m_picMain = nullptr;
    QLabel *m_imgRed = nullptr;
    QVector<Tile> m_tiles;
    int m_marked = 0;
    QObject *m_pressed = nullptr; // the tile control the left button went down on
    const ProgramCursors m_cursors;
};

// The theme window for the main menu's Themes item, to be run modally; null
// when the database has no theme (the message "There are no themes found"
// has then been shown).
std::unique_ptr<QDialog> makeThemeWindow(Services &services, QWidget *parent);
