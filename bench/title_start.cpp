// Starts as the game does (main.cpp) and ends at the title screen's first paint.
#include "FirstPaint.h"

#include "ui/App.h"
#include "ui/Fonts.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    QApplication::setApplicationDisplayName("Mrkodol");
    QApplication::setQuitOnLastWindowClosed(false);
    loadBundledFonts();
    App app;
    FirstPaint paint(&app.title());
    return QApplication::exec();
}
