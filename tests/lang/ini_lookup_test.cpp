/*
 * Table-driven tests of lookupIniValue, which takes a pack's raw bytes, a section, a key and a
 * default, and returns the matching value or the default. Section names are matched trimmed and in
 * any letter case. Keys are matched as text in any letter case, so 3 and 03 differ. The first
 * entry for the key under any section of that name wins. Values are trimmed, lose one outer pair
 * of matching quotes, end at a NUL and are cut to 499 characters. Bytes that are not valid UTF-8
 * are read one character per byte.
 */
#include "lang/IniLookup.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace vidora {
namespace {

const QString kSection = QStringLiteral("Language Pack");
// The marker cannot occur as a value in these cases, so a fallback is told apart from an empty
// value.
const QString kDefault = QStringLiteral("<default>");

QString look(const QByteArray& content, const char* key) {
    return lookupIniValue(content, kSection, QString::fromUtf8(key), kDefault);
}

// In the "first section wins" case, 10 is absent from the first Language Pack section, so the
// search goes on past [Other] into the second one and stops at its first 10.
TEST(IniLookup, FindsValuesByTheRulesOfThePackFormat) {
    struct Case {
        const char* name;
        QByteArray content;
        const char* key;
        QString expected;
    };
    // In the NUL case with quotes, the pair is removed from the quoted value first, leaving "ab ",
    // NUL, "cd". Cutting at the NUL gives "ab ", and trimming gives "ab". The "eight-bit text"
    // case reads byte \xC9 as É because the line is not valid UTF-8.
    const Case cases[] = {
        {"plain", "[Language Pack]\n10=&Datei\n", "10", "&Datei"},
        {"section in lower case", "[language pack]\r\n10=x\r\n", "10", "x"},
        {"section with blanks", "  [ LANGUAGE PACK ]  \r\n10=x\r\n", "10", "x"},
        {"key letters in any case", "[Language Pack]\nAbc=x\n", "aBC", "x"},
        {"3 is not 03", "[Language Pack]\n3=x\n003=y\n", "03", kDefault},
        {"03 is not 3", "[Language Pack]\n03=x\n", "3", kDefault},
        {"first entry wins", "[Language Pack]\n10=first\n10=second\n", "10", "first"},
        {"first section wins",
         "[Language Pack]\n11=a\n[Other]\n10=no\n[Language Pack]\n10=later\n10=last\n", "10",
         "later"},
        {"blanks around key and value", "[Language Pack]\n \t 10 \t=  \t two words \t \n", "10",
         "two words"},
        {"value holding =", "[Language Pack]\n10=a=b\n", "10", "a=b"},
        {"double quotes", "[Language Pack]\n10=\"  quoted  \"\n", "10", "  quoted  "},
        {"single quotes", "[Language Pack]\n10='it'\n", "10", "it"},
        {"only one pair removed", "[Language Pack]\n10=\"\"x\"\"\n", "10", "\"x\""},
        {"unmatched quotes stay", "[Language Pack]\n10=\"x'\n", "10", "\"x'"},
        {"inner quotes stay", "[Language Pack]\n10=say \"hi\"\n", "10", "say \"hi\""},
        {"a lone quote stays", "[Language Pack]\n10=\"\n", "10", "\""},
        {"empty quotes", "[Language Pack]\n10=\"\"\n", "10", ""},
        {"empty value is no default", "[Language Pack]\n03=\n", "03", ""},
        {"blank value is no default", "[Language Pack]\n03=   \n", "03", ""},
        {"missing key", "[Language Pack]\n10=x\n", "11", kDefault},
        {"missing section", "[Other]\n10=x\n", "10", kDefault},
        {"key before any section", "10=x\n[Language Pack]\n11=y\n", "10", kDefault},
        {"key of another section", "[Language Pack]\n11=y\n[Other]\n10=x\n", "10", kDefault},
        {"unclosed section line", "[Language Pack]\n[Other\n10=x\n", "10", "x"},
        {"line without =", "[Language Pack]\n10\n; 10=comment\n10=x\n", "10", "x"},
        {"empty file", "", "10", kDefault},
        {"CR line ends", "[Language Pack]\r10=a\r11=b\r", "11", "b"},
        {"no final line end", "[Language Pack]\r\n10=last", "10", "last"},
        {"UTF-8 mark", "\xEF\xBB\xBF[Language Pack]\n10=x\n", "10", "x"},
        {"UTF-8 text", "[Language Pack]\n10=Ö&ffnen\n", "10", QString::fromUtf8("Ö&ffnen")},
        {"eight-bit text", "[Language Pack]\n10=\xC9\x64ition\n", "10",
         QString::fromUtf8("Édition")},
        {"a NUL ends the value", "[Language Pack]\n10=a" + QByteArray(1, '\0') + "b\n", "10", "a"},
        {"blanks before the NUL go too", "[Language Pack]\n10=ab  " + QByteArray(1, '\0') + "cd\n",
         "10", "ab"},
        {"quotes go before the NUL ends it",
         "[Language Pack]\n10=\"ab " + QByteArray(1, '\0') + "cd\"\n", "10", "ab"},
        {"a NUL first leaves nothing", "[Language Pack]\n10=" + QByteArray(1, '\0') + "x\n", "10",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SCOPED_TRACE puts the case's name on any failure inside this loop iteration.
        EXPECT_EQ(look(c.content, c.key), c.expected);
    }
}

// The limit applies to the value after quote removal and trimming, and is counted in characters.
TEST(IniLookup, CutsValuesTo499Characters) {
    const QByteArray head = "[Language Pack]\n10=";
    EXPECT_EQ(look(head + QByteArray(600, 'v') + "\n", "10"), QString(499, 'v'));
    EXPECT_EQ(look(head + QByteArray(499, 'v') + "\n", "10"), QString(499, 'v'));
    // The closing quote lies beyond 499 characters, yet the result holds no quote. So the pair is
    // removed before cutting, which would otherwise leave the opening quote and 498 q.
    EXPECT_EQ(look(head + '"' + QByteArray(600, 'q') + "\"\n", "10"), QString(499, 'q'));
    // The 300 trailing blanks are trimmed, leaving the 300 e whole.
    EXPECT_EQ(look(head + QByteArray(300, 'e') + QByteArray(300, ' ') + "\n", "10"),
              QString(300, 'e'));
    // Characters, not bytes or UTF-16 units: "é" takes two bytes, the clef a surrogate pair.
    const QString eAcute = QString::fromUtf8("é");
    // 600 é take 1200 bytes but count as 600 characters, and 499 of them remain.
    EXPECT_EQ(look(head + QString(600, eAcute[0]).toUtf8() + "\n", "10"), QString(499, eAcute[0]));
    const QByteArray clef = "\xF0\x9D\x84\x9E";
    const QString clefText = QString::fromUtf8(clef);
    // 498 a plus the clef make 499 characters, although the clef takes two UTF-16 units, so it is
    // kept.
    EXPECT_EQ(look(head + QByteArray(498, 'a') + clef + "\n", "10"), QString(498, 'a') + clefText);
    // 499 a plus the clef make 500 characters, and the clef is dropped whole, not split into a
    // lone surrogate.
    EXPECT_EQ(look(head + QByteArray(499, 'a') + clef + "\n", "10"), QString(499, 'a'));
}

}  // namespace
}  // namespace vidora
