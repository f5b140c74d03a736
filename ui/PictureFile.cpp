/*
 * Picks between a picture's design-size file and its @2x twin by display scale, and reads it,
 * falling back to the design-size file when the twin cannot be read.
 */
#include "PictureFile.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

QString twin(QString designFile) {
    const qsizetype dot = designFile.lastIndexOf('.');
    const qsizetype slash = designFile.lastIndexOf('/');
    return designFile.insert(dot > slash ? dot : designFile.size(), "@2x");
}

}  // namespace

QString pictureFile(const QString& designFile, qreal scale) {
    if (scale > 1) {
        const QString fine = twin(designFile);
        if (QFileInfo::exists(fine)) return fine;
    }
    return designFile;
}

QImage readPicture(const QString& designFile, qreal scale) {
    const QString file = pictureFile(designFile, scale);
    QImage image = QImageReader(file).read();
    if (image.isNull() && file != designFile) image = QImageReader(designFile).read();
    return image;
}
