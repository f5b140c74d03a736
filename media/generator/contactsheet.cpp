// Lays every generated picture on one labelled sheet, for looking them over:
//   mrkodol-contact-sheet BUILD_FOLDER OUTPUT.png
#include "scenes/Scenes.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

#include <cstdio>

int main(int argc, char* argv[]) {
    // The offscreen platform lets the tool paint and lay out text with no display; it must be set
    // before the QGuiApplication is built to take effect.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Exit codes: 2 for wrong usage, 1 for no pictures found or a failed write, 0 on success.
    if (argc != 3) {
        std::fprintf(stderr, "usage: mrkodol-contact-sheet BUILD_FOLDER OUTPUT.png\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    QStringList names;
    // Names are kept relative to the build folder, so each label shows which of the two folders a
    // picture came from.
    for (const char* folder : {"resursi", "dizajn"})
        for (const QString& f : QDir(root + "/" + folder).entryList({"*.jpg", "*.gif", "*.png"}, QDir::Files))
            if (!f.contains("@2x")) names << QString("%1/%2").arg(folder, f);  // twins show the same
    if (names.isEmpty()) {
        std::fprintf(stderr, "mrkodol-contact-sheet: no pictures under %s\n", argv[1]);
        return 1;
    }

    // Room pictures at half their size.
    const QSize thumb(scenes::kRoom.width() / 2, scenes::kRoom.height() / 2);
    const int label = 22, pad = 8, columns = 5;
    const QSize cell(thumb.width() + 2 * pad, thumb.height() + label + 2 * pad);
    // Rows round up: 11 pictures in 5 columns give (11 + 4) / 5 = 3 rows, the last one partly
    // empty.
    const int rows = static_cast<int>((names.size() + columns - 1) / columns);
    QImage sheet(cell.width() * columns, cell.height() * rows, QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 44));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = p.font();
    font.setPixelSize(14);
    p.setFont(font);
    for (int i = 0; i < names.size(); ++i) {
        // Cells fill row by row: picture 7 lands in column 2 of row 1.
        const QPoint origin((i % columns) * cell.width() + pad, (i / columns) * cell.height() + pad);
        QImageReader reader(root + "/" + names[i]);
        const QImage image = reader.read();
        const QRect box(origin, thumb);
        // A checkerboard shows where a picture is transparent.
        for (int y = 0; y < thumb.height(); y += 12)
            for (int x = 0; x < thumb.width(); x += 12)
                p.fillRect(QRect(origin + QPoint(x, y), QSize(12, 12)),
                           ((x + y) / 12) % 2 ? QColor(90, 90, 96) : QColor(130, 130, 136));
        QString text = names[i];
        // An unreadable file keeps its empty checkerboard and says so in its label.
        if (image.isNull()) {
            text += "  (unreadable)";
        } else {
            QSize fit = image.size();
            // Only pictures larger than the thumbnail are shrunk, keeping their proportions;
            // smaller ones are drawn at their own size, centred in the box.
            if (fit.width() > thumb.width() || fit.height() > thumb.height()) fit.scale(thumb, Qt::KeepAspectRatio);
            const QRect target(box.center() - QPoint(fit.width() / 2, fit.height() / 2), fit);
            p.drawImage(target, image);
            // The label gives the picture's own size, not the size drawn.
            text += QString("  %1x%2").arg(image.width()).arg(image.height());
        }
        p.setPen(Qt::white);
        p.drawText(QRect(origin.x(), origin.y() + thumb.height() + 2, thumb.width(), label),
                   Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    // The painter is ended so that all drawing is finished before the sheet is saved; the file's
    // suffix picks its format.
    p.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "mrkodol-contact-sheet: could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
