#include "Media.h"

#include <QImage>
#include <QPainter>

namespace {

// Plain placeholders: a dark field with the file's name.
bool placeholder(const QString& path, QSize size, const QString& label, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(20, 24, 30));
    QPainter p(&image);
    p.setPen(QColor(200, 200, 120));
    p.drawText(image.rect(), Qt::AlignCenter, label);
    p.end();
    return image.save(path, format);
}

}  // namespace

std::vector<MediaFile> pictureFiles() {
    std::vector<MediaFile> files;
    const char* rooms[] = {"kapija",   "groblje",  "dvoriste1", "radionica",     "hol",
                           "kuhinja1", "kuhinja2", "kupatilo",  "kupatilo1",     "hodnik1",
                           "izakuce",  "vesala",   "drva",      "vesala1",       "bracnikrevet1",
                           "sobarica", "hodnik2",  "kamin",     "gost",          "trofej",
                           "podrum1",  "prolaz",   "biblioteka", "most",         "kripta",
                           "kripta1"};
    for (const char* room : rooms) {
        const QString name = QString("%1.jpg").arg(room);
        files.push_back({"/resursi/" + name, [name](const QString& path) {
                             return placeholder(path, {745, 609}, name, "JPG");
                         }});
    }
    QStringList portraits{"strah.gif", "ludak.gif"};
    for (int i = 1; i <= 9; ++i) portraits << QString("lurak%1.gif").arg(i);
    for (const QString& name : portraits)
        files.push_back({"/resursi/" + name, [name](const QString& path) {
                             return placeholder(path, {329, 481}, name, "PNG");
                         }});
    return files;
}
