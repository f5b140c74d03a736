/*
 * Passes the Announcer's told signal on as the ScreenReader's own.
 */
#include "ScreenReader.h"

#include <QWidget>

ScreenReader::ScreenReader(QWidget* window) : QObject(window), announcer_(new Announcer(window)) {
    connect(announcer_, &Announcer::told, this, &ScreenReader::told);
}
