/*
 * Builds the player's options dialog. The helpers add a labelled volume slider row or a check box
 * to a form layout, and optionsBox then adds the text-size spin box and the OK and cancel buttons,
 * chains the tab order and opens the box. The controls live as children of the box. The close
 * callback reads them only when the box is accepted, starting from a copy of the options it was
 * opened with.
 */
#include "OptionsBox.h"

#include "Dialogs.h"
#include "EnterKey.h"
#include "Texts.h"
#include "game/Design.h"
#include "game/OptionsTexts.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace {

// The controls are named by the options file's fields, for tests to find.
QLabel* formLabel(QWidget* parent, std::string_view text, QWidget* buddy) {
    // The same translated text serves as the visible label and as the control's accessible name,
    // and the buddy link lets the label's shortcut give focus to the control.
    auto* label = new QLabel(translated(text), parent);
    label->setBuddy(buddy);
    buddy->setAccessibleName(translated(text));
    return label;
}

// A volume from silent to full, its value said beside it; a screen reader
// reads the slider's own.
QSlider* volume(QDialog* box, QFormLayout* form, const char* name, std::string_view text, int value) {
    auto* row = new QWidget(box);
    auto* slider = new QSlider(Qt::Horizontal, row);
    slider->setObjectName(name);
    slider->setRange(0, 100);
    slider->setSingleStep(5);
    slider->setPageStep(10);
    slider->setValue(value);
    slider->setMinimumWidth(200);
    // The label beside the slider starts with the current value and follows it through
    // valueChanged.
    auto* shown = new QLabel(qs(optionsText::percent(value)), row);
    // Reserving the width of the widest value, 100, keeps the slider from shifting as the shown
    // text grows, for example from 5 to 100.
    shown->setMinimumWidth(shown->fontMetrics().horizontalAdvance(qs(optionsText::percent(100))));
    shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // With the label as the connection's context object, the connection ends when the row is
    // destroyed.
    QObject::connect(slider, &QSlider::valueChanged, shown,
                     [shown](int now) { shown->setText(qs(optionsText::percent(now))); });
    auto* line = new QHBoxLayout(row);
    // With zero margins the row lines up with the other form rows.
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(slider, 1);
    line->addWidget(shown);
    form->addRow(formLabel(box, text, slider), row);
    return slider;
}

QCheckBox* check(QDialog* box, QFormLayout* form, const char* name, std::string_view text, bool checked) {
    auto* c = new QCheckBox(translated(text), box);
    c->setObjectName(name);
    c->setChecked(checked);
    form->addRow(c);
    return c;
}

}  // namespace

QDialog* optionsBox(QWidget* parent, const PlayerOptions& now, std::function<void(const PlayerOptions&)> chosen) {
    auto* box = new QDialog(parent);
    box->setObjectName("opcije");
    box->setWindowTitle(translated(design::titleOptions.caption));
    auto* form = new QFormLayout(box);

    QSlider* music = volume(box, form, "musicVolume", optionsText::kMusicVolume, now.musicVolume);
    QSlider* effects = volume(box, form, "effectsVolume", optionsText::kEffectsVolume, now.effectsVolume);
    QCheckBox* captions = check(box, form, "captions", optionsText::kCaptions, now.captions);
    QCheckBox* calmer = check(box, form, "calmerScares", optionsText::kCalmerScares, now.calmerScares);
    QCheckBox* still = check(box, form, "stillText", optionsText::kStillText, now.stillText);

    auto* size = new QSpinBox(box);
    size->setObjectName("textSize");
    // Sizes run from 100 up to PlayerOptions::kLargestText in steps of 25.
    size->setRange(100, PlayerOptions::kLargestText);
    size->setSingleStep(25);
    // "%1 %" as the language writes a share: the number between its prefix and suffix.
    const QString percent = translated(optionsText::kPercent);
    // The prefix is everything before the placeholder and the suffix everything after its two
    // characters; with "%1 %" the prefix is empty and the suffix is " %".
    const qsizetype number = percent.indexOf("%1");
    size->setPrefix(percent.left(number));
    size->setSuffix(percent.mid(number + 2));
    size->setValue(now.textSize);
    form->addRow(formLabel(box, optionsText::kTextSize, size), size);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, box);
    buttons->button(QDialogButtonBox::Ok)->setText(translated("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(translated("Odustani"));
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, box, &QDialog::reject);

    // These widgets are listed in the order Tab should visit them.
    QWidget* order[] = {music,
                        effects,
                        captions,
                        calmer,
                        still,
                        size,
                        buttons->button(QDialogButtonBox::Ok),
                        buttons->button(QDialogButtonBox::Cancel)};
    // Starting at 1 links each widget to the one before it, so Tab runs down the list in order.
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    enterOnRelease(box);
    // The capture copies `now` and the control pointers, so the callback uses the options as they
    // stood when the box opened, even after the caller's object is gone.
    openBox(box, [=, chosen = std::move(chosen)](int result) {
        if (result != QDialog::Accepted) return;
        // Starting from the opening options keeps every field this box does not show unchanged.
        PlayerOptions set = now;
        set.musicVolume = music->value();
        set.effectsVolume = effects->value();
        set.captions = captions->isChecked();
        set.calmerScares = calmer->isChecked();
        set.stillText = still->isChecked();
        set.textSize = size->value();
        chosen(set);
    });
    // The first slider gets the focus when the box opens.
    music->setFocus();
    return box;
}
