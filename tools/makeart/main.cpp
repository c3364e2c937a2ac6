// Draws every picture of the program's art into <program folder>/pictures:
// "name.png", and "name@2x.png" at twice its size for screens of twice the
// pixel density (the program picks one by the screen's device pixel ratio).
//   makeart <output folder>

#include "artstyle.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeart <output folder>\n");
        return 1;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(output.path());
    int failures = 0;
    for (const int scale : {1, 2}) {
        art::setScale(scale);
        const QString suffix = scale == 1 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(scale);
        for (const art::Picture &picture : art::Registry::all()) {
            const QImage image = picture.draw();
            if (image.isNull() || !image.save(output.filePath(picture.name + suffix))) {
                std::fprintf(stderr, "makeart: cannot draw %s%s\n", qPrintable(picture.name),
                             qPrintable(suffix));
                ++failures;
            }
        }
    }
    std::printf("makeart: %lld pictures\n", qlonglong(art::Registry::all().size()));
    return failures ? 1 : 0;
}
