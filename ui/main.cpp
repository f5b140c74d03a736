#include "App.h"
#include "text/Text.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    text::use(text::chosen(std::getenv));
    QApplication::setApplicationDisplayName("Mrkodol");
    // The program ends by IZLAZ or the hero's death, never because a window
    // was closed: a closed game screen only returns to the title.
    QApplication::setQuitOnLastWindowClosed(false);

    App app;
    return QApplication::exec();
}
