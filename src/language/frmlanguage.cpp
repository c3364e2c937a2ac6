#include "language/frmlanguage.h"

#include "core/character/togglecharacter.h"
#include "core/module1.h"
#include "core/programfolder.h"
#include "core/services.h"
#include "core/settingsstore.h"
#include "core/sound/playcue.h"
#include "core/ui/flagpicture.h"
#include "smallwindows/frmhelp.h"

#include <QBitmap>
#include <QLabel>
#include <QMouseEvent>

namespace {

QLabel *imageOf(const WindowDescription &description, const QString &name)
{
    return qobject_cast<QLabel *>(description.control(name));
}

// Events of a highlight picture belong to the control it covers.
void passMouseThrough(QLabel *picture)
{
    if (picture)
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The round button faces are drawn for picture buttons, which cut their
// pure white away; these plain pictures cut it the same way.
void cutWhite(QLabel *picture)
{
    if (!picture)
        return;
    QPixmap face = picture->pixmap();
    if (face.isNull())
        return;
    face.setMask(face.createMaskFromColor(Qt::white));
    picture->setPixmap(face);
}

void setShown(QLabel *picture, bool shown)
{
    if (picture)
        picture->setVisible(shown);
}

} // namespace

frmLanguage::frmLanguage(Services &services, QWidget *parent)
    : FixedWindow(QStringLiteral(":/language/frmlanguage.json"), parent), m_services(services)
{
    const WindowDescription &d = description();
    for (int row = 0; row < languagerules::Rows; ++row) {
        const QString n = QString::number(row);
        imgWordLeftBlank[row] = imageOf(d, QStringLiteral("imgWordLeftBlank") + n);
        imgRightBlank[row] = imageOf(d, QStringLiteral("imgRightBlank") + n);
        imgWordLeft[row] = imageOf(d, QStringLiteral("imgWordLeft") + n);
        imgWordRight[row] = imageOf(d, QStringLiteral("imgWordRight") + n);
        imgCity[row] = imageOf(d, QStringLiteral("imgCity") + n);
        for (QLabel *picture : {imgWordLeft[row], imgWordRight[row], imgCity[row]})
            passMouseThrough(picture);
    }
    imgLeftFlagReal = imageOf(d, QStringLiteral("imgLeftFlagReal"));
    imgRightFlagReal = imageOf(d, QStringLiteral("imgRightFlagReal"));
    imgRight = imageOf(d, QStringLiteral("imgRight"));
    imgRightRed = imageOf(d, QStringLiteral("imgRightRed"));
    imgRightClick = imageOf(d, QStringLiteral("imgRightClick"));
    imgQuestion = imageOf(d, QStringLiteral("imgQuestion"));
    imgQuestionRed = imageOf(d, QStringLiteral("imgQuestionRed"));
    imgQuestionClick = imageOf(d, QStringLiteral("imgQuestionClick"));
    for (QLabel *picture : {imgRightRed, imgRightClick, imgQuestionRed, imgQuestionClick})
        passMouseThrough(picture);
    for (QLabel *picture :
         {imgRight, imgRightRed, imgRightClick, imgQuestion, imgQuestionRed, imgQuestionClick})
        cutWhite(picture);

    setMouseTracking(true);
    QList<QLabel *> controls{imgRight, imgQuestion};
    for (int row = 0; row < languagerules::Rows; ++row)
        controls << imgWordLeftBlank[row] << imgRightBlank[row];
    for (QLabel *control : std::as_const(controls)) {
        if (control) {
            control->setMouseTracking(true);
            control->installEventFilter(this);
        }
    }
    onMouseUp(QStringLiteral("cmdAgent"), &frmLanguage::cmdAgent_MouseUp);
    Form_Load();
}

void frmLanguage::Form_Load()
{
    const Module1 &state = m_services.state;
    const int primary = languages::flagIndex(state.PrimaryLanguage);
    if (imgLeftFlagReal && primary >= 0)
        imgLeftFlagReal->setPixmap(flagPicture(primary));
    const int secondary = languages::flagIndex(state.SecondaryLanguage);
    if (imgRightFlagReal && secondary >= 0)
        imgRightFlagReal->setPixmap(flagPicture(secondary));
    keepSidesApart();
}

void frmLanguage::keepSidesApart()
{
    const Module1 &state = m_services.state;
    const auto open = [](QLabel *button, bool enabled, const QString &veil) {
        if (!button)
            return;
        button->setEnabled(enabled);
        // A closed row is veiled, so the user sees why it takes no clicks.
        button->setPixmap(enabled ? QPixmap() : programPicture(veil));
    };
    for (int row = 0; row < languagerules::Rows; ++row) {
        open(imgWordLeftBlank[row], languagerules::rowOpen(row, state.SecondaryLanguage),
             QStringLiteral("language_veil_native"));
        open(imgRightBlank[row], languagerules::rowOpen(row, state.PrimaryLanguage),
             QStringLiteral("language_veil_learning"));
    }
}

bool frmLanguage::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = qobject_cast<QLabel *>(watched);
    if (control && handleMouse(control, event))
        return true;
    return FixedWindow::eventFilter(watched, event);
}

bool frmLanguage::handleMouse(QLabel *control, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const auto left = std::find(imgWordLeftBlank.begin(), imgWordLeftBlank.end(), control);
    const auto right = std::find(imgRightBlank.begin(), imgRightBlank.end(), control);
    const int nativeRow = left == imgWordLeftBlank.end() ? -1 : int(left - imgWordLeftBlank.begin());
    const int learningRow = right == imgRightBlank.end() ? -1 : int(right - imgRightBlank.begin());
    if ((nativeRow >= 0 || learningRow >= 0) && !control->isEnabled()) {
        // A closed button is background.
        if (type == QEvent::MouseMove)
            Form_MouseMove();
        return true;
    }
    if (type == QEvent::MouseMove) {
        if (nativeRow >= 0)
            imgWordLeftBlank_MouseMove(nativeRow);
        else if (learningRow >= 0)
            imgRightBlank_MouseMove(learningRow);
        else if (control == imgRight)
            imgRight_MouseMove();
        else if (control == imgQuestion)
            imgQuestion_MouseMove();
        return true;
    }
    if (mouse->button() != Qt::LeftButton)
        return true;
    if (type == QEvent::MouseButtonPress) {
        m_pressed = control;
        if (control == imgRight)
            imgRight_MouseDown();
        else if (control == imgQuestion)
            imgQuestion_MouseDown();
        return true;
    }
    const bool pressedHere = m_pressed == control;
    m_pressed = nullptr;
    if (!pressedHere)
        return true;
    if (control == imgRight) {
        imgRight_MouseUp();
    } else if (control == imgQuestion) {
        imgQuestion_MouseUp();
    } else if (control->rect().contains(mouse->position().toPoint())) {
        if (nativeRow >= 0)
            imgWordLeftBlank_Click(nativeRow);
        else
            imgRightBlank_Click(learningRow);
    }
    return true;
}

void frmLanguage::mouseMoveEvent(QMouseEvent *event)
{
    Form_MouseMove();
    FixedWindow::mouseMoveEvent(event);
}

void frmLanguage::Form_MouseMove()
{
    for (QLabel *picture : {imgRightRed, imgQuestionRed, imgRightClick, imgQuestionClick})
        setShown(picture, false);
    for (int row = 0; row < languagerules::Rows; ++row) {
        setShown(imgWordLeft[row], false);
        setShown(imgCity[row], false);
        setShown(imgWordRight[row], false);
    }
}

void frmLanguage::showRow(int row, QLabel *name)
{
    // Only one row shows at a time, even when a quick pointer skips the gap between rows.
    for (int other = 0; other < languagerules::Rows; ++other) {
        setShown(imgWordLeft[other], imgWordLeft[other] == name);
        setShown(imgWordRight[other], imgWordRight[other] == name);
        setShown(imgCity[other], other == row);
    }
}

void frmLanguage::imgWordLeftBlank_MouseMove(int row)
{
    showRow(row, imgWordLeft[row]);
}

void frmLanguage::imgRightBlank_MouseMove(int row)
{
    showRow(row, imgWordRight[row]);
}

void frmLanguage::imgWordLeftBlank_Click(int row)
{
    choose(row, imgLeftFlagReal, m_services.state.PrimaryLanguage, QStringLiteral("Primary Language"));
}

void frmLanguage::imgRightBlank_Click(int row)
{
    choose(row, imgRightFlagReal, m_services.state.SecondaryLanguage, QStringLiteral("Secondary Language"));
}

void frmLanguage::choose(int row, QLabel *flag, QString &language, const QString &key)
{
    PlayCue(m_services, Cue::Click);
    if (flag)
        flag->setPixmap(flagPicture(row));
    language = languagerules::codeOfRow(row);
    keepSidesApart();
    m_services.settings.WriteSetting(key, language);
}

void frmLanguage::imgRight_MouseMove()
{
    setShown(imgRightRed, true);
    setShown(imgQuestionRed, false);
}

void frmLanguage::imgRight_MouseDown()
{
    setShown(imgRightClick, true);
}

void frmLanguage::imgRight_MouseUp()
{
    const Module1 &state = m_services.state;
    m_services.settings.WriteSetting(QStringLiteral("Primary Language"), state.PrimaryLanguage.trimmed());
    m_services.settings.WriteSetting(QStringLiteral("Secondary Language"), state.SecondaryLanguage.trimmed());
    setShown(imgRightClick, false);
    accept();
}

void frmLanguage::imgQuestion_MouseMove()
{
    setShown(imgQuestionRed, true);
    setShown(imgRightRed, false);
}

void frmLanguage::imgQuestion_MouseDown()
{
    setShown(imgQuestionClick, true);
}

void frmLanguage::imgQuestion_MouseUp()
{
    setShown(imgQuestionClick, false);
    ShowHelp(m_services, this, languagerules::helpText(m_services.state.PrimaryLanguage));
}

void frmLanguage::cmdAgent_MouseUp()
{
    ToggleCharacter(m_services.state.Character, true);
}
