#include "Media.h"

#include "paint/Gif.h"
#include "paint/Kit.h"
#include "scenes/Scenes.h"

#include <functional>

using paint::GifAlpha;

namespace {

using Painting = std::function<QImage()>;

MediaFile jpeg(const QString& relPath, Painting paint) {
    return {relPath, [paint](const QString& path) { return paint().save(path, "JPG", 90); }};
}

MediaFile gif(const QString& relPath, Painting paint, GifAlpha alpha = GifAlpha::Opaque) {
    return {relPath, [paint, alpha](const QString& path) { return paint::writeGif(paint(), path, alpha); }};
}

MediaFile png(const QString& relPath, Painting paint) {
    return {relPath, [paint](const QString& path) { return paint().save(path, "PNG"); }};
}

// The same picture painted anew at twice the size, for screens that scale,
// named as Qt names such twins: "kapija@2x.jpg" beside "kapija.jpg".
MediaFile twice(const MediaFile& file) {
    QString relPath = file.relPath;
    relPath.insert(relPath.lastIndexOf('.'), "@2x");
    return {relPath, [make = file.make](const QString& path) {
                const paint::Density twiceAsFine(2);
                return make(path);
            }};
}

}  // namespace

std::vector<MediaFile> pictureFiles() {
    using namespace scenes;
    std::vector<MediaFile> files = {
        jpeg("/resursi/most.jpg", pier),
        jpeg("/resursi/kapija.jpg", gate),
        jpeg("/resursi/dvoriste1.jpg", courtyard),
        jpeg("/resursi/groblje.jpg", graveyard),
        jpeg("/resursi/radionica.jpg", workshop),
        jpeg("/resursi/izakuce.jpg", backyard),
        jpeg("/resursi/drva.jpg", forestEdge),
        jpeg("/resursi/vesala.jpg", [] { return gallows(true); }),
        jpeg("/resursi/vesala1.jpg", [] { return gallows(false); }),
        jpeg("/resursi/hol.jpg", hall),
        jpeg("/resursi/kuhinja1.jpg", [] { return diningRoom(true); }),
        jpeg("/resursi/kuhinja2.jpg", [] { return diningRoom(false); }),
        jpeg("/resursi/kupatilo.jpg", [] { return bathroom(false); }),
        jpeg("/resursi/kupatilo1.jpg", [] { return bathroom(true); }),
        jpeg("/resursi/hodnik1.jpg", landing),
        jpeg("/resursi/bracnikrevet1.jpg", bedroom),
        jpeg("/resursi/sobarica.jpg", servantsRoom),
        jpeg("/resursi/hodnik2.jpg", corridor),
        jpeg("/resursi/kamin.jpg", livingRoom),
        jpeg("/resursi/gost.jpg", guestRoom),
        jpeg("/resursi/trofej.jpg", trophyRoom),
        jpeg("/resursi/biblioteka.jpg", library),
        jpeg("/resursi/podrum1.jpg", cellar),
        jpeg("/resursi/prolaz.jpg", passage),
        jpeg("/resursi/kripta.jpg", [] { return crypt(false); }),
        jpeg("/resursi/kripta1.jpg", [] { return crypt(true); }),
        gif("/resursi/strah.gif", scare),
        gif("/resursi/ludak.gif", madman),
    };
    const Look looks[] = {Look::Calm,   Look::GlanceLeft, Look::GlanceRight, Look::GlanceUp, Look::Blink,
                          Look::Twitch, Look::Sweat,      Look::Gasp,        Look::Flinch};
    for (int i = 0; i < 9; ++i) {
        const Look look = looks[i];
        files.push_back(gif(QString("/resursi/lurak%1.gif").arg(i + 1), [look] { return portrait(look); }));
    }

    // The pictures drawn into the windows' designs; compiled into the program.
    files.push_back(jpeg("/dizajn/Form1.jpg", [] { return estate({640, 480}); }));
    files.push_back(jpeg("/dizajn/Image1.jpg", [] {
        return pier().scaled(QSize(418, 380) * paint::density(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }));
    files.push_back(gif("/dizajn/Image2.gif", [] { return portrait(Look::Calm); }));
    files.push_back(gif("/dizajn/dooh.gif", ghost, GifAlpha::Dithered));
    files.push_back(gif("/dizajn/crb.gif", wizard, GifAlpha::Cutout));
    files.push_back(gif("/dizajn/rampir.gif", vampire, GifAlpha::Cutout));

    // Everything shown stretched has its twin, painted first as the longer
    // work; the icons come in their own sizes.
    std::vector<MediaFile> all;
    for (const MediaFile& f : files) all.push_back(twice(f));
    all.insert(all.end(), files.begin(), files.end());
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        all.push_back(png(QString("/dizajn/ikona%1.png").arg(size), [size] { return icon(size); }));
    return all;
}
