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

struct CueFile
{
    Cue cue;
    QLatin1String name;
    const QString &file;
    bool repeat;
};

const std::array<CueFile, 5> &cueFiles()
{
    static const std::array<CueFile, 5> files{{
        {Cue::Click, QLatin1String("Click"), sounds::ClickFile, false},
        {Cue::Right, QLatin1String("Right"), sounds::RightFile, false},
        {Cue::Wrong, QLatin1String("Wrong"), sounds::WrongFile, false},
        {Cue::Train, QLatin1String("Train"), sounds::TrainFile, true},
        {Cue::Silent, QLatin1String("Silent"), sounds::SilentFile, false},
    }};
    return files;
}

} // namespace

void PlayCue(Services &services, Cue cue)
{
    for (const CueFile &file : cueFiles()) {
        if (file.cue == cue) {
            services.cues.play(sounds::path(file.file), file.repeat);
            return;
        }
    }
}

void PlayCue(Services &services, const QString &name)
{
    for (const CueFile &file : cueFiles()) {
        if (name == file.name) {
            PlayCue(services, file.cue);
            return;
        }
    }
}
