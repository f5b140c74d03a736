#include "PictureLabel.h"

#include "PictureFile.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaMethod>
#include <QMouseEvent>

namespace {

// A picture that answers clicks offers the same as a press to screen readers,
// which send no mouse events.
class ClickablePicture : public QAccessibleWidget {
public:
    explicit ClickablePicture(PictureLabel* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << QAccessibleActionInterface::pressAction();
    }
    void doAction(const QString& action) override {
        if (action == QAccessibleActionInterface::pressAction())
            emit static_cast<PictureLabel*>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* clickablePictures(const QString& className, QObject* object) {
    auto* picture = qobject_cast<PictureLabel*>(object);
    if (className != QLatin1String("PictureLabel") || !picture || !picture->clickable()) return nullptr;
    return new ClickablePicture(picture);
}

// Its accessible face is made at the first change a screen reader could see,
// so a picture must answer clicks before it is named: installed with the
// first picture made.
const bool factoryInstalled = (QAccessible::installFactory(clickablePictures), true);

}  // namespace

void PictureLabel::loadFile(const QString& path) {
    Q_UNUSED(factoryInstalled);
    file_ = path;
    const QImage image = readPicture(file_, scale_);
    if (image.isNull())
        clear();
    else
        setPixmap(QPixmap::fromImage(image));
}

void PictureLabel::setScale(qreal scale) {
    const bool otherFile = !file_.isEmpty() && pictureFile(file_, scale) != pictureFile(file_, scale_);
    scale_ = scale;
    if (otherFile) loadFile(file_);
}

bool PictureLabel::clickable() const { return isSignalConnected(QMetaMethod::fromSignal(&PictureLabel::clicked)); }

void PictureLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
    QLabel::mousePressEvent(event);
}
