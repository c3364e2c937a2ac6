#pragma once

#include "language/languagerules.h"

#include "core/ui/fixedwindow.h"

#include <array>

class QLabel;
struct Services;

// The language screen: the native language on the left, the language to
// learn on the right, one row per language in flag order. Each choice is
// stored at once and closes that language on the other side; OK stores both
// again and closes the window.
class frmLanguage final : public FixedWindow
{
    Q_OBJECT

public:
    explicit frmLanguage(Services &services, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void Form_Load();
    void Form_MouseMove();
    void imgWordLeftBlank_MouseMove(int row);
    void imgWordLeftBlank_Click(int row);
    void imgRightBlank_MouseMove(int row);
    void imgRightBlank_Click(int row);
    void imgRight_MouseMove();
    void imgRight_MouseDown();
    void imgRight_MouseUp();
    void imgQuestion_MouseMove();
    void imgQuestion_MouseDown();
    void imgQuestion_MouseUp();
    void cmdAgent_MouseUp();

    // A choice on one side: the click, that side's flag, the language in the
    // current selection and in the settings store, and the other side's rows.
    void choose(int row, QLabel *flag, QString &language, const QString &key);
    // Opens or closes the buttons of both sides by the current pair.
    void keepSidesApart();
    void showRow(int row, QLabel *name);
    bool handleMouse(QLabel *control, QEvent *event);

    Services &m_services;
    std::array<QLabel *, languagerules::Rows> imgWordLeftBlank{};
    std::array<QLabel *, languagerules::Rows> imgRightBlank{};
    std::array<QLabel *, languagerules::Rows> imgWordLeft{};
    std::array<QLabel *, languagerules::Rows> imgWordRight{};
    std::array<QLabel *, languagerules::Rows> imgCity{};
    QLabel *imgLeftFlagReal = nullptr;
    QLabel *imgRightFlagReal = nullptr;
    QLabel *imgRight = nullptr;
    QLabel *imgRightRed = nullptr;
    QLabel *imgRightClick = nullptr;
    QLabel *imgQuestion = nullptr;
    QLabel *imgQuestionRed = nullptr;
    QLabel *imgQuestionClick = nullptr;
    QLabel *m_pressed = nullptr;
};
