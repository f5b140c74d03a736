#pragma once

#include <QLabel>
#include <QString>

// A picture control that stretches its picture and reports clicks; one that
// answers clicks offers a screen reader the same as a press.
class PictureLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // Reads the file anew, or its twin painted at twice the size where the
    // control shows it larger than its design size; a missing or unreadable
    // file leaves the control empty.
    void loadFile(const QString& path);
    // The file shown, as given.
    const QString& file() const { return file_; }
    // Device pixels to one design pixel of the picture as shown; a change
    // that calls for the other file of the pair reads the picture again.
    void setScale(qreal scale);
    // Whether anything listens to its clicks; screen readers are then offered a press.
    bool clickable() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString file_;
    qreal scale_ = 1;
};
