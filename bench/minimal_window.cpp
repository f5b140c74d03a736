// The floor for start-up: an empty Qt window, with Qt Multimedia linked in as
// the game links it, ended at its first paint.
#include "FirstPaint.h"

#include <QApplication>
#include <QSoundEffect>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Keeps the library linked without using it.
    const QMetaObject* volatile multimedia = &QSoundEffect::staticMetaObject;
    (void)multimedia;
    QWidget window;
    window.resize(640, 480);
    FirstPaint paint(&window);
    window.show();
    return QApplication::exec();
}
