// Shows the typing window on the program's own vocabulary, for looking at it
// under a real display:
//   typing_demo [primary] [secondary] [theme] [stopped|running|wrong]
// "running" starts a drill with a 12 second limit; "wrong" starts one with the
// right answer shown and answers the first question wrongly, holding the
// shown answer for a few seconds instead of one.
#include "typing/frmtype.h"
#include "typing/typingplatform.h"

#include "core/store/de.h"
#include "fixture.h"

#include "kontura/cmdgrafbutton.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

class SlowHold final : public TypingPlatform
{
public:
    explicit SlowHold(SoundOutput &output) : m_system(output) {}
    void beep() override { m_system.beep(); }
    void hold(int milliseconds) override { m_system.hold(milliseconds * 6); }

private:
    SystemTypingPlatform m_system;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestServices t;
    t.de.Connection1.ConnectionString = connectionStringFor(QStringLiteral(TOLVAMO_PROGRAM_DIR "/tolvamo.dat"));
    const QStringList arguments = app.arguments();
    t.state.PrimaryLanguage = arguments.value(1, QStringLiteral("EN"));
    t.state.SecondaryLanguage = arguments.value(2, QStringLiteral("FR"));
    t.state.CurrentTheme = qint16(arguments.value(3, QStringLiteral("2")).toInt());
    const QString scene = arguments.value(4, QStringLiteral("stopped"));
    t.settings->WriteSetting(QStringLiteral("TypingOption"), QStringLiteral("3"));
    t.settings->WriteSetting(QStringLiteral("TimeLimit"), QStringLiteral("1"));
    t.settings->WriteSetting(QStringLiteral("TimeKol"), QStringLiteral("1000"));
    t.settings->WriteSetting(QStringLiteral("ShowAnswer"), QString::fromLatin1(scene == QLatin1String("wrong") ? "1" : "0"));
    if (scene == QLatin1String("wrong"))
        t.settings->WriteSetting(QStringLiteral("TimeLimit"), QStringLiteral("0"));

    SlowHold platform(t.services.effects);
    frmType window(t.services, platform);
    if (scene != QLatin1String("stopped")) {
        QTimer::singleShot(500, &window, [&window, scene] {
            auto *start = window.findChild<kontura::cmdGrafButton *>(QStringLiteral("cmdStart"));
            qint16 button = 1, shift = 0;
            float x = 10, y = 10;
            emit start->MouseUp(button, shift, x, y);
            if (scene == QLatin1String("wrong")) {
                auto *answer = window.findChild<QLineEdit *>(QStringLiteral("Text1"));
                QTest::keyClicks(answer, QStringLiteral("chat"));
                QTimer::singleShot(300, answer, [answer] { QTest::keyClick(answer, Qt::Key_Return); });
            }
        });
    }
    return window.exec();
}
