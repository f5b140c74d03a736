// A fairer floor for start-up: a minimal Qt window, Qt Multimedia linked as
// the game links it, that shows what any title screen shows at the least: one
// line of text in one bundled face and one picture (the title's photograph,
// stretched to its box), ended at its first frame.
#include "FirstPaint.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QSoundEffect>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QMetaObject* volatile multimedia = &QSoundEffect::staticMetaObject;
    (void)multimedia;
    const QString folder = QCoreApplication::applicationDirPath();
    const int id = QFontDatabase::addApplicationFont(folder + "/fonts/jolly-lodger-latin-400-normal.woff2");

    QWidget window;
    window.resize(947, 768);
    QLabel picture(&window);
    picture.setGeometry(104, 8, 737, 521);
    picture.setScaledContents(true);
    picture.setPixmap(QPixmap(folder + "/dizajn/Form1.jpg"));
    QLabel line("Mrkodol", &window);
    QFont face(QFontDatabase::applicationFontFamilies(id).value(0), 48);
    face.setBold(true);
    line.setFont(face);
    line.setGeometry(256, 80, 273, 241);
    FirstPaint paint(&window);
    window.show();
    return QApplication::exec();
}
