/*
 * Checks the language packs shipped in resources/lang. English.ini must hold exactly the
 * keys::kAll table. Every pack must have the same keys with trimmed, non-empty texts of at most
 * 499 characters that keep the English text's accelerators, fill-in places and angle-bracket form.
 * A strict line parser in entries gives what a translator sees, and lookupIniValue must read each
 * value back the same. The last test shows the built program folder carries the packs and that
 * LanguageReader finds them there.
 */
#include "lang/CaptionKeys.h"
#include "lang/IniLookup.h"
#include "lang/LanguageReader.h"
#include "settings/AppSettings.h"

#include "TestEnvironment.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringDecoder>

namespace vidora {
namespace {

QString packFolder() {
    return test::sourceDir() + "/resources/lang";
}

// EXPECT and not ASSERT: a missing pack records a failure and yields empty bytes, which the later
// checks then also flag.
QByteArray readPack(const QString& name) {
    QFile f(packFolder() + "/" + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

// key -> value of the lines under [Language Pack], as a translator sees them.
QMap<QString, QString> entries(const QString& name) {
    const QByteArray bytes = readPack(name);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    // Invalid UTF-8 fails here, although lookupIniValue itself would accept eight-bit text.
    EXPECT_FALSE(utf8.hasError()) << name.toStdString() << " is not UTF-8";
    QMap<QString, QString> map;
    // The text is split on '\n' only, so a CR line end stays in the value, and the trimmed-value
    // check in the next test catches it.
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    // value(0) gives an empty string for an empty file, so the check fails instead of indexing
    // past the end.
    EXPECT_EQ(lines.value(0), "[Language Pack]") << name.toStdString();
    for (const QString& line : lines.mid(1)) {
        const qsizetype equals = line.indexOf('=');
        // An equals sign at position 0 or missing (-1) fails; such a line is still stored, under
        // an empty or whole-line key.
        EXPECT_GT(equals, 0) << line.toStdString();
        const QString key = line.left(equals);
        EXPECT_FALSE(map.contains(key)) << name.toStdString() << " repeats " << key.toStdString();
        map.insert(key, line.mid(equals + 1));
    }
    return map;
}

// Sorted by name, so the list compares exactly with the expected one.
QStringList packNames() {
    return QDir(packFolder()).entryList({"*.ini"}, QDir::Files, QDir::Name);
}

TEST(LanguagePacks, EnglishPackHoldsTheKeyTable) {
    const QMap<QString, QString> english = entries("English.ini");
    QMap<QString, QString> table;
    // Comparing whole maps catches missing, extra and differently worded keys at once.
    for (const Caption& c : keys::kAll) table.insert(c.key, c.english);
    EXPECT_EQ(english, table);
    EXPECT_EQ(table.value("060"), "Open disc image...");
}

TEST(LanguagePacks, EveryPackTranslatesEveryKeyAlike) {
    EXPECT_EQ(packNames(), (QStringList{"English.ini", "French.ini", "German.ini", "Spanish.ini"}));
    const QMap<QString, QString> english = entries("English.ini");
    for (const QString& name : packNames()) {
        SCOPED_TRACE(name.toStdString());
        const QMap<QString, QString> pack = entries(name);
        // QMap keys come sorted, so the order of lines in a pack does not matter.
        EXPECT_EQ(pack.keys(), english.keys());
        const QByteArray bytes = readPack(name);
        for (auto it = pack.cbegin(); it != pack.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            const QString& value = it.value();
            const QString& source = english.value(it.key());
            EXPECT_EQ(value, value.trimmed());
            EXPECT_FALSE(value.isEmpty());
            // 499 is the lookup's cut, so no shipped text is shortened when read.
            EXPECT_LE(value.size(), 499);
            // One accelerator where the English text has one, none otherwise.
            EXPECT_EQ(value.count('&'), source.count('&'));
            // The places the program fills in stay.
            for (const char* place : {"%1", "%2", "%3"})
                EXPECT_EQ(value.count(QLatin1String(place)), source.count(QLatin1String(place)))
                    << place;
            // A text wrapped in angle brackets in English stays wrapped, and an unwrapped one
            // stays unwrapped.
            EXPECT_EQ(value.startsWith('<') && value.endsWith('>'),
                      source.startsWith('<') && source.endsWith('>'));
            // The program's own lookup reads the same text back.
            EXPECT_EQ(lookupIniValue(bytes, "Language Pack", it.key(), "<none>"), value);
        }
    }
}

TEST(LanguagePacks, TheProgramFolderCarriesThePacks) {
    AppSettings settings;
    settings.languageFile = "German.ini";
    // appDir is the built program's folder. Changing settings.languageFile after building the
    // const reader switches the pack it reads.
    const LanguageReader reader(test::appDir(), settings);
    EXPECT_EQ(reader.SetCaptionfromINI(keys::kFileMenu), "&Datei");
    EXPECT_EQ(reader.SetCaptionfromINI(keys::kVolume), QString::fromUtf8("Lautstärke"));
    settings.languageFile = "Spanish.ini";
    EXPECT_EQ(reader.SetCaptionfromINI(keys::kOk), "&Aceptar");
    settings.languageFile = "French.ini";
    EXPECT_EQ(reader.SetCaptionfromINI(keys::kAboutMenu), QString::fromUtf8("À &propos"));
}

}  // namespace
}  // namespace vidora
