#include "core/sound/playcue.h"

#include "core/programfolder.h"
#include "core/services.h"

#include <array>

namespace sounds {

QString path(const QString &file)
{
    return programFolder() + QStringLiteral("/sounds/") + file;
}

} // namespace sounds

namespace {

struct Cue
{
    QLatin1String name;
    const QString &file;
    bool repeat;
};

} // namespace

void PlayCue(Services &services, const QString &name)
{
    static const std::array<Cue, 5> cues{{
        {QLatin1String("Click"), sounds::ClickFile, false},
        {QLatin1String("Right"), sounds::RightFile, false},
        {QLatin1String("Wrong"), sounds::WrongFile, false},
        {QLatin1String("Train"), sounds::TrainFile, true},
        {QLatin1String("Silent"), sounds::SilentFile, false},
    }};
    for (const Cue &cue : cues) {
        if (name == cue.name) {
            services.cues.play(sounds::path(cue.file), cue.repeat);
            return;
        }
    }
}
