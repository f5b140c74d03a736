/*
 * Lists every picture file the generator writes, each as a name plus a function that paints the
 * picture and saves it in its format. Painting is deferred: jpeg, gif and png only capture the
 * painting function, and nothing is drawn until a MediaFile's make is called with a path.
 * pictureFiles gathers the scene, portrait and design entries, gives each a double-size twin, and
 * adds the icons last.
 */
#include "Media.h"

#include "paint/Gif.h"
#include "paint/Kit.h"
#include "scenes/Scenes.h"
#include "world/Pictures.h"

#include <functional>
#include <iterator>
#include <string_view>

using paint::GifAlpha;

namespace {

using Painting = std::function<QImage()>;

// The picture's path as world/Pictures.h names it.
QString named(std::string_view relPath) {
    // The size is passed explicitly because a string_view need not end in a null character.
    return QString::fromUtf8(relPath.data(), static_cast<qsizetype>(relPath.size()));
}

MediaFile jpeg(std::string_view relPath, Painting paint) {
    // Quality 90; make returns whether save succeeded.
    return {named(relPath), [paint](const QString& path) { return paint().save(path, "JPG", 90); }};
}

MediaFile gif(std::string_view relPath, Painting paint, GifAlpha alpha = GifAlpha::Opaque) {
    return {named(relPath), [paint, alpha](const QString& path) { return paint::writeGif(paint(), path, alpha); }};
}

// Takes a QString because the icon names are built with arg.
MediaFile png(const QString& relPath, Painting paint) {
    return {relPath, [paint](const QString& path) { return paint().save(path, "PNG"); }};
}

// The same picture painted anew at twice the size, for screens that scale,
// named as Qt names such twins: "kapija@2x.jpg" beside "kapija.jpg".
MediaFile twice(const MediaFile& file) {
    QString relPath = file.relPath;
    relPath.insert(relPath.lastIndexOf('.'), "@2x");
    // make is captured by copy and runs while twiceAsFine is in scope; the painting code itself is
    // the same as for the original.
    return {relPath, [make = file.make](const QString& path) {
                const paint::Density twiceAsFine(2);
                return make(path);
            }};
}

}  // namespace

std::vector<MediaFile> pictureFiles() {
    using namespace scenes;
    std::vector<MediaFile> files = {
        jpeg(picture::pier, pier),
        jpeg(picture::gate, gate),
        jpeg(picture::courtyard, courtyard),
        jpeg(picture::graveyard, graveyard),
        jpeg(picture::workshop, workshop),
        jpeg(picture::backyard, backyard),
        jpeg(picture::forestEdge, forestEdge),
        jpeg(picture::gallowsMonkHanging, [] { return gallows(true); }),
        jpeg(picture::gallowsRopeCut, [] { return gallows(false); }),
        jpeg(picture::hall, hall),
        jpeg(picture::diningRoomDaggerOnPlate, [] { return diningRoom(true); }),
        jpeg(picture::diningRoomDaggerTaken, [] { return diningRoom(false); }),
        jpeg(picture::bathroomTubFull, [] { return bathroom(false); }),
        jpeg(picture::bathroomTubDrained, [] { return bathroom(true); }),
        jpeg(picture::landing, landing),
        jpeg(picture::bedroom, bedroom),
        jpeg(picture::servantsRoom, servantsRoom),
        jpeg(picture::corridor, corridor),
        jpeg(picture::livingRoom, livingRoom),
        jpeg(picture::guestRoom, guestRoom),
        jpeg(picture::trophyRoom, trophyRoom),
        jpeg(picture::library, library),
        jpeg(picture::cellar, cellar),
        jpeg(picture::passage, passage),
        jpeg(picture::cryptClosed, [] { return scenes::crypt(false); }),
        jpeg(picture::cryptSlabMoved, [] { return scenes::crypt(true); }),
        gif(picture::scare, scare),
        gif(picture::startled, startled),
        gif(picture::madFace, madman),
    };
    // The ambient timer's frames, in order.
    const Look looks[] = {Look::Calm,   Look::GlanceLeft, Look::GlanceRight, Look::GlanceUp, Look::Blink,
                          Look::Twitch, Look::Sweat,      Look::Gasp,        Look::Flinch};
    // Frame numbers start at 1, so frame 1 maps to looks[0], Calm; the static_assert stops the
    // build if the list and kPortraitFrames disagree.
    static_assert(std::size(looks) == picture::kPortraitFrames);
    for (int frame = 1; frame <= picture::kPortraitFrames; ++frame) {
        const Look look = looks[frame - 1];
        files.push_back(gif(picture::portraitFrame(frame), [look] { return portrait(look); }));
    }

    // The pictures drawn into the windows' designs; compiled into the program.
    files.push_back(jpeg(picture::estate, [] { return estate({640, 480}); }));
    files.push_back(jpeg(picture::designRoom, [] {
        // The pier scene is squeezed to 418×380 times the current density, ignoring its aspect
        // ratio.
        return pier().scaled(QSize(418, 380) * paint::density(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }));
    files.push_back(gif(picture::designPortrait, [] { return portrait(Look::Calm); }));
    // The ghost is written with dithered transparency, wizard and vampire as cutouts; the other
    // GIFs are opaque.
    files.push_back(gif(picture::ghost, ghost, GifAlpha::Dithered));
    files.push_back(gif(picture::wizard, wizard, GifAlpha::Cutout));
    files.push_back(gif(picture::vampire, vampire, GifAlpha::Cutout));

    // Everything shown stretched has its twin, painted first as the longer
    // work; the icons come in their own sizes.
    std::vector<MediaFile> all;
    // Twins come first in the list, then the originals, then seven icon sizes, which get no twins.
    for (const MediaFile& f : files) all.push_back(twice(f));
    all.insert(all.end(), files.begin(), files.end());
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        all.push_back(png(QString("/dizajn/ikona%1.png").arg(size), [size] { return icon(size); }));
    return all;
}
