#include "core/de.h"
#include "core/module1.h"
#include "core/programfolder.h"
#include "core/services.h"
#include "core/settingsstore.h"
#include "core/speakingcharacter.h"
#include "core/startup.h"
#include "core/systemservices.h"

#include <QApplication>
#include <QLabel>

namespace {

class SilentSound final : public SoundOutput
{
public:
    void play(const QString &, bool) override {}
    void stop() override {}
};

class NoCharacter final : public CharacterLoader
{
public:
    SpeakingCharacter *load(const QString &, const QString &) override { return nullptr; }
};

QWidget *standIn(const QString &text)
{
    auto *window = new QLabel(text);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setAlignment(Qt::AlignCenter);
    window->setFixedSize(800, 600);
    window->setWindowTitle(QStringLiteral("Tolvamo"));
    window->show();
    return window;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Tolvamo"));
    app.setOrganizationName(QStringLiteral("Dasvil Software"));

    Module1 state;
    SettingsStore settings;
    De de;
    SilentSound cues;
    SilentSound effects;
    NoCharacter agent;
    SystemClock clock;
    SystemRandom random;
    SystemDialogs dialogs;
    Services services{state, settings, de, cues, effects, agent, clock, random, dialogs};

    StartWindows windows;
    windows.menu = [] { return standIn(QStringLiteral("Tolvamo")); };
    windows.dictionary = [] { return standIn(QStringLiteral("Dictionary")); };
    if (!Main(commandLineOf(app.arguments()), services, windows))
        return 1;
    return app.exec();
}
