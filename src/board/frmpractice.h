#pragma once

#include "board/boardrules.h"

#include "core/quiz/choicetable.h"
#include "core/quiz/counters.h"

#include "core/ui/fixedwindow.h"
#include "core/ui/programcursor.h"

#include <QPointer>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QMouseEvent;
class QTimer;
class ScrollTrack;
struct Services;

// The picture board of the Practice and Test sections: one card per word of
// the current theme (picture, primary word on top, secondary word hidden at
// the bottom). BoardMode decides what a click on a card does: Practice
// reveals or hides the secondary word, Test opens four choices and counts
// right and wrong answers.
//
// The board reads the words when it is made. With no words it shows "There
// are no words in this theme" and is not Loaded(): the caller must not show it.
class frmPractice final : public FixedWindow
{
    Q_OBJECT

public:
    explicit frmPractice(Services &services, QWidget *parent = nullptr);
    ~frmPractice() override;

    bool Loaded() const { return m_loaded; }
    // The counter panel; the main menu hides it for Practice.
    QWidget *picInfo() const;
    // Lets time pass for the wrong-answer blink; the blink's own timer calls
    // this, tests may too.
    void tick(int milliseconds);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // One card: its three elements and the words of its row in their stored form.
    struct Card
    {
        QPointer<QLabel> imgWord;
        QPointer<QLabel> lblPL;
        QPointer<QLabel> lblSL;
        QString primaryWord;
        QString secondaryWord;
    };
    enum class Look { Normal, Hover, Pressed };

    void Form_Load();
    void setCaptions();
    void buildCardArea();
    void ShuffleCards();
    void PlaceCards();
    void PicDraw();

    void card_MouseDown(int card, QWidget *element, const QMouseEvent &event);
    void card_MouseMove(int card, QWidget *element, const QMouseEvent &event);
    void testCard_MouseDown(int card, Qt::MouseButton button, const QPoint &inElement);
    void lblVariant_MouseDown(int index, Qt::MouseButton button);
    void lblVariant_MouseMove(int index);
    void imgRestartBlank_MouseDown();
    void imgRestartBlank_MouseUp();
    void cmdAgent_MouseUp();
    void cmdQuestion_MouseUp();
    void cmdClose_MouseUp();

    void showCounters();
    void chooseRight();
    void chooseWrong();
    void hidePopup();
    void showRestart(Look look);
    void setVariantHighlight(int highlighted);
    bool isTest() const;
    bool isPractice() const;
    // Runs a modal window with the blink paused and resumed afterwards.
    void runModal(const std::function<void()> &modal);

    Services &m_services;
    bool m_loaded = false;
    int m_wordCount = 0;
    QVector<int> m_CardOrder;
    ChoiceTable m_ChoiceTable;
    QVector<Card> m_cards;
    int m_CurrentCard = 0;
    Counters m_counters;
    boardrules::Blink m_blink;
    // The stored words of the popup's choices, compared with the card's own.
    QVector<QString> m_variantWords;
    int m_primaryCharset = 0;
    int m_secondaryCharset = 0;

    QWidget *m_picture1 = nullptr; // viewport
    QWidget *m_picture2 = nullptr; // card area
    ScrollTrack *m_picMain = nullptr;
    QPointer<QLabel> m_picAnim;
    QPointer<QLabel> m_imgRestartBlank;
    std::optional<Look> m_restartLook; // none until the opening sets the normal picture
    QPointer<QLabel> m_lblTryNum;
    QPointer<QLabel> m_lblFoundNum;
    QVector<QPointer<QLabel>> m_lblVariant;
    QTimer *m_tmrBlink = nullptr;
    const ProgramCursors m_cursors;
};

// The board as the main menu's section factory makes it, for the BoardMode
// the menu has just set: null when the theme has no words (the message has
// been shown), the counter panel hidden for Practice.
std::unique_ptr<frmPractice> LoadBoard(Services &services, QWidget *parent);
