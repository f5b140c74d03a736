// Starts as the game does (main.cpp) and ends at the title screen's first frame.
#include "FirstPaint.h"

#include "ui/App.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    QApplication::setApplicationDisplayName("Mrkodol");
    QApplication::setQuitOnLastWindowClosed(false);
    App app;
    FirstPaint paint(&app.title());
    return QApplication::exec();
}
