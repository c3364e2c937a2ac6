#pragma once

#include "typing/typingplatform.h"
#include "typing/typingrules.h"

#include "core/ui/fixedwindow.h"

#include <QFont>
#include <QList>
#include <QPointer>
#include <QVector>

#include <memory>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTimer;
struct Services;

// The Typing section: the picture and the primary word of each question are
// shown and the learner types the word in the learning language. A drill runs
// from Start to Stop (or to its end) over the words of the current theme in a
// shuffled order, in one of three repeat modes, optionally against a time
// limit per question and with the right answer shown after a mistake. The
// options and the slider's place are kept in the settings store.
class frmType final : public FixedWindow
{
    Q_OBJECT

public:
    explicit frmType(Services &services, QWidget *parent = nullptr);
    // With a stand-in for the beep and the feedback hold.
    frmType(Services &services, TypingPlatform &platform, QWidget *parent = nullptr);
    ~frmType() override;

    bool Running() const { return m_Running; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A word of the theme in its stored form, in the order of the store.
    struct Word
    {
        QString primary;
        QString secondary;
    };

    void setUp();
    void Form_Load();
    void setCaptions();
    void chooseRepeatMode(int mode);
    void ImgShoWAnzWeRBaCK_Click();
    void ImgOld_Click();
    void picMain_MouseDown(double xTwips);
    void picBar_MouseMove(int offsetTwips, bool leftHeld);
    void writeTimeKol(double xTwips);
    void showLimit();
    void cmdStart_MouseUp();
    void StartDrill();
    void StopDrill();
    void PicDraw();
    void Text1_Enter();
    void judgeAnswer();
    void answerRight();
    void answerWrong();
    void moveOn(typingrules::TypingDrill::Next next);
    void Timer1_Timer();
    void cmdAgent_MouseUp();
    void cmdQuestion_MouseUp();
    void cmdClose_MouseUp();
    bool keyPressed(const QKeyEvent &event);
    void focusStart();

    // Reads the words of the current theme; their number.
    int loadWords();
    void setOptionsEnabled(bool enabled);
    QList<QLabel *> optionCaptions() const;
    void setAnswerColour(const QColor &colour);
    void fitAnswer();
    void showCounters();
    bool timeLimitOn() const;
    bool showAnswerOn() const;

    Services &m_services;
    std::unique_ptr<TypingPlatform> m_ownPlatform;
    TypingPlatform &m_platform;

    bool m_Running = false;
    typingrules::RepeatMode m_RepeatMode = typingrules::RepeatMode::OnlyOnce;
    int m_BarPos = 0;           // twips
    int m_TimeLimitSeconds = 0; // 0 until the slider has been set
    typingrules::TypingDrill m_drill;
    typingrules::Countdown m_countdown;
    QVector<Word> m_words;
    QString m_Answer; // stored form
    QString m_writtenTimeKol;
    int m_primaryCharset = 0;
    int m_secondaryCharset = 0;

    QPointer<QLabel> m_Label1;
    QPointer<QLabel> m_Picture1;
    QPointer<QLineEdit> m_Text1;
    QFont m_answerFont;
    QPointer<QLabel> m_imgOrqa;
    QPointer<QLabel> m_imgShoWAnzVer;
    QPointer<QLabel> m_ImgOld;
    QPointer<QLabel> m_ImgShoWAnzWeRBaCK;
    QPointer<QProgressBar> m_ProgressBar1;
    QPointer<QLabel> m_picMain;
    QPointer<QLabel> m_picBar;
    QPointer<QLabel> m_Label4;
    QPointer<QLabel> m_imgOption;
    QVector<QPointer<QLabel>> m_imgOptionHole;
    QPointer<QLabel> m_lblQNum;
    QPointer<QLabel> m_lblTryNum;
    QPointer<QLabel> m_lblFoundNum;
    QTimer *m_Timer1 = nullptr;
};
