#pragma once

#include <QImage>
#include <QString>

// Every picture the windows show stretched comes in two sizes: the file at
// its design size and its twin painted at twice the size, named as Qt names
// such twins ("/resursi/kapija@2x.jpg" beside "/resursi/kapija.jpg", likewise
// in the compiled-in designs). Neither QPixmap nor QImageReader picks the twin
// for the plain name, so the windows read their pictures through here, by the
// design-size name.

// The file to read for a picture shown at `scale` device pixels to one pixel
// of its design size: the twin above 1 where it exists, else the design-size file.
QString pictureFile(const QString& designFile, qreal scale);

// Reads that file; a twin that cannot be read gives way to the design-size
// file. A null image when neither can be read.
QImage readPicture(const QString& designFile, qreal scale);
