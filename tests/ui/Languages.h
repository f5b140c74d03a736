#pragma once

// Qt tests played once in each of the game's languages.
#include "text/Text.h"

#include <QString>
#include <QtTest>

#include <string>
#include <string_view>

// A row of the test's data, column "language", for each language.
inline void addLanguageRows() {
    QTest::addColumn<QString>("language");
    for (const std::string_view l : text::languages())
        QTest::newRow(std::string(l).c_str()) << QString::fromUtf8(l.data(), static_cast<qsizetype>(l.size()));
}

// The game speaks `language` while this lives, and Serbian again afterwards.
class InLanguage {
public:
    explicit InLanguage(const QString& language) : chosen_(text::use(language.toStdString())) {}
    ~InLanguage() { text::use(text::kSource); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
    bool chosen() const { return chosen_; }

private:
    bool chosen_;
};
