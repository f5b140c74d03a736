/*
 * Maps a design's boxes, measured in twips, onto a real window. fitting derives one scale and a
 * centring offset from the window and design sizes, and laidOut and layOutScaled pass every box
 * through twipRect with those two values. Controls are looked up by object name, so nameAsDesigned
 * has to run before layout or tab ordering. Layout skips any design name that has no widget.
 */
#include "Stage.h"

#include "Texts.h"
#include "Twips.h"

#include <QPushButton>

#include <algorithm>

namespace {

// Still in twips: twipRect() lays it out.
QRect inTwips(const design::Box& box) { return QRect(box.left, box.top, box.width, box.height); }

struct Fitting {
    double scale;
    QPoint offset;
};

// The design scaled to fit the window with its shape kept, centred.
Fitting fitting(const QWidget& window, const design::Window& design) {
    // For example, a window of 1600×900 and a design of 800×600 give a scale of min(2, 1.5) = 1.5.
    // The scaled design is then 1200×900, centred at offset (200, 0).
    const QSize size = designSize(design);
    const double scale = std::min(static_cast<double>(window.width()) / size.width(),
                                  static_cast<double>(window.height()) / size.height());
    return {scale, QPoint((window.width() - qRound(size.width() * scale)) / 2,
                          (window.height() - qRound(size.height() * scale)) / 2)};
}

}  // namespace

QRect laidOut(const QWidget& window, const design::Window& design, const design::Box& box) {
    const auto [scale, offset] = fitting(window, design);
    return twipRect(inTwips(box), scale, offset);
}

// The client size is converted from twips to pixels at the design scale.
QSize designSize(const design::Window& design) { return {twips(design.client.width), twips(design.client.height)}; }

QWidget* frameOf(QWidget& window, const design::Control& control) {
    return control.frame.empty() ? &window : window.findChild<QWidget*>(qs(control.frame));
}

void nameAsDesigned(QWidget& made, const design::Control& control) {
    made.setObjectName(qs(control.name));
    if (!control.spoken().empty()) made.setAccessibleName(translated(control.spoken()));
}

void orderTabs(QWidget& window, const design::Window& design, std::span<const design::Control> added) {
    QWidget* previous = nullptr;
    for (std::string_view name : design::tabOrder(design, added)) {
        auto* next = window.findChild<QWidget*>(qs(name));
        if (previous) QWidget::setTabOrder(previous, next);
        // The first control in the tab order takes the focus.
        if (!previous) next->setFocus();
        previous = next;
    }
}

double layOutScaled(QWidget& window, const design::Window& design, std::span<const design::Control> added) {
    const auto [scale, offset] = fitting(window, design);
    const auto place = [&](const design::Control& d) {
        auto* control = window.findChild<QWidget*>(qs(d.name));
        if (!control) return;  // a timer
        if (d.frame.empty()) {
            control->setGeometry(twipRect(inTwips(d.box), scale, offset));
        } else {  // placed inside its frame, the frame's own place taken off
            // A child box is measured from its frame, so it is shifted by the frame's top-left in
            // twips and scaled as a whole-window rectangle. The frame's own scaled top-left is
            // then subtracted, which keeps child and frame rounded alike.
            const QRect outer = inTwips(design.control(d.frame).box);
            control->setGeometry(twipRect(inTwips(d.box).translated(outer.topLeft()), scale, offset)
                                     .translated(-twipRect(outer, scale, offset).topLeft()));
        }
        if (d.points > 0) {
            QFont font = control->font();
            // Type grows and shrinks with the same scale as the boxes.
            font.setPointSizeF(d.points * scale);
            // A button's caption shrinks by 0.25 pt until it fits, with 4 px to spare. It stops at
            // 2 pt even if it still does not fit.
            if (auto* button = qobject_cast<QPushButton*>(control))
                while (QFontMetrics(font).horizontalAdvance(button->text()) + 4 > button->width() &&
                       font.pointSizeF() > 2)
                    font.setPointSizeF(font.pointSizeF() - 0.25);
            control->setFont(font);
        }
    };
    for (const design::Control& d : design.controls) place(d);
    for (const design::Control& d : added) place(d);
    return scale;
}
