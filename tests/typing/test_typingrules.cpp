/*
 * Checks the typing drill's rules as plain functions and small classes, with no window involved.
 * Covered are answer comparison and blank detection, the parsing of stored settings into repeat
 * modes, switches and slider places, and the time-limit slider's mapping from track places to
 * seconds. It also covers the order in which TypingDrill asks its positions and how it counts
 * them, the Countdown's ticking, and the label and help texts per language. Most slots are data
 * driven: each `_data` slot fills rows that the slot of the same name reads with QFETCH.
 */
#include "typing/typingrules.h"
#include "typing/typingtexts.h"

#include "core/store/storedtext.h"

#include <QtTest>

#include <numeric>

using namespace typingrules;

// Registers RepeatMode with Qt's meta-type system; without it addColumn<RepeatMode> and
// QFETCH(RepeatMode, …) below would not compile.
Q_DECLARE_METATYPE(typingrules::RepeatMode)

class TestTypingRules : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs private slots in declaration order and calls each `_data` slot to supply the rows
    // for the slot that follows it.
    void comparison_data();
    void comparison();
    void blankAnswers_data();
    void blankAnswers();
    void repeatModeSetting_data();
    void repeatModeSetting();
    void switchSetting_data();
    void switchSetting();
    void sliderClick_data();
    void sliderClick();
    void sliderDrag_data();
    void sliderDrag();
    void sliderSetting_data();
    void sliderSetting();
    void drillOrder_data();
    void drillOrder();
    void drillCounters();
    void countdown();
    void countdownNeedsASecond();
    void labelTextsInEveryLanguage();
    void helpTexts_data();
    void helpTexts();
};

// Stored answers are written as the learner reads them and turned into the
// stored form of their charset, as the vocabulary keeps them.
void TestTypingRules::comparison_data()
{
    // Each row is what the learner typed, the answer in readable form, the charset that answer is
    // stored in, and whether it must count as right.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("charset");
    QTest::addColumn<bool>("right");
    const int western = storedtext::WesternCharset;
    const int cyrillic = storedtext::CyrillicCharset;
    QTest::addRow("same word") << "Apple" << "Apple" << western << true;
    QTest::addRow("other case") << "aPPLE" << "Apple" << western << true;
    // Outer spaces on either side are trimmed and case is ignored, but an inner space still makes
    // the answer wrong.
    QTest::addRow("leading and trailing space") << " apple " << "Apple" << western << true;
    QTest::addRow("many outer spaces") << "   apple    " << "Apple" << western << true;
    QTest::addRow("answer with outer spaces") << "apple" << " Apple " << western << true;
    QTest::addRow("inner space") << "ap ple" << "Apple" << western << false;
    // A tab, like other control characters further down, is dropped rather than treated as a
    // space.
    QTest::addRow("pasted tab dropped") << "\tapple" << "Apple" << western << true;
    // Diacritics count in both directions: Ä is not A, yet case still folds across them, as in
    // äPFEL against Äpfel.
    QTest::addRow("umlaut against none") << QString::fromUtf8("Äpfel") << "Apfel" << western << false;
    QTest::addRow("none against umlaut") << "Apfel" << QString::fromUtf8("Äpfel") << western << false;
    QTest::addRow("umlaut in other case") << QString::fromUtf8("äPFEL") << QString::fromUtf8("Äpfel") << western
                                          << true;
    QTest::addRow("sharp s") << QString::fromUtf8("Straße") << QString::fromUtf8("Straße") << western << true;
    // Case folding is per letter, so ß is not expanded to ss.
    QTest::addRow("sharp s is not ss") << "Strasse" << QString::fromUtf8("Straße") << western << false;
    QTest::addRow("Cyrillic in upper case") << QString::fromUtf8("СОБАКА") << QString::fromUtf8("собака")
                                            << cyrillic << true;
    QTest::addRow("Cyrillic in mixed case") << QString::fromUtf8("сОбАкА") << QString::fromUtf8("Собака")
                                            << cyrillic << true;
    // Latin letters that look like Cyrillic ones are still different characters.
    QTest::addRow("Cyrillic with Latin look-alikes") << "co6aka" << QString::fromUtf8("собака") << cyrillic
                                                     << false;
    QTest::addRow("French with real accents") << QString::fromUtf8("été") << QString::fromUtf8("été")
                                              << western << true;
    QTest::addRow("French accents in upper case") << QString::fromUtf8("ÉTÉ") << QString::fromUtf8("été")
                                                  << western << true;
    QTest::addRow("French without accents") << "ete" << QString::fromUtf8("été") << western << false;
    QTest::addRow("French with the wrong accent") << QString::fromUtf8("ètè") << QString::fromUtf8("été")
                                                  << western << false;
    QTest::addRow("stored form typed in Cyrillic") << QString::fromUtf8("йtй") << QString::fromUtf8("été")
                                                   << western << false;
    QTest::addRow("Spanish tilde") << QString::fromUtf8("NIÑO") << QString::fromUtf8("niño") << western << true;
    QTest::addRow("Uzbek apostrophe") << "o'rik" << "o'rik" << western << true;
    QTest::addRow("Uzbek without apostrophe") << "orik" << "o'rik" << western << false;
    // Left and right quotation marks, the turned comma and the modifier apostrophe are all taken
    // as the straight apostrophe, while a backtick is not.
    QTest::addRow("Uzbek with a left quotation mark") << QString::fromUtf8("o‘rik") << "o'rik" << western << true;
    QTest::addRow("Uzbek with a typographic apostrophe") << QString::fromUtf8("o’rik") << "o'rik" << western << true;
    QTest::addRow("Uzbek with a turned comma") << QString::fromUtf8("oʻrik") << "o'rik" << western << true;
    QTest::addRow("Uzbek with a modifier apostrophe") << QString::fromUtf8("toʼgʻri") << "to'g'ri" << western
                                                      << true;
    QTest::addRow("apostrophe is still needed") << QString::fromUtf8("o`rik") << "o'rik" << western << false;
    // The apostrophe matching works the other way too, when the stored answer holds the
    // typographic form.
    QTest::addRow("stored typographic apostrophe") << "d'eau" << QString::fromUtf8("d’eau") << western << true;
    // Control characters are dropped anywhere in the typed text, even a NUL in the middle of a
    // word.
    QTest::addRow("pasted control character dropped") << QStringLiteral("apple\x01") << "Apple" << western << true;
    QTest::addRow("pasted line break dropped") << "apple\n" << "Apple" << western << true;
    QTest::addRow("pasted NUL inside dropped") << QString::fromUtf8("ба") + QChar(0) + QString::fromUtf8("нан") << QString::fromUtf8("банан")
                                               << cyrillic << true;
    // Once the control characters are dropped nothing is left, so this counts like an empty answer
    // and is wrong.
    QTest::addRow("control characters are no letters") << "\x01\x02" << "Apple" << western << false;
    // е is accepted where the answer has ё, in either case, but the substitution goes one way
    // only: ё typed for е is wrong.
    QTest::addRow("е typed for ё") << QString::fromUtf8("еж") << QString::fromUtf8("ёж") << cyrillic << true;
    QTest::addRow("Е typed for Ё in capitals") << QString::fromUtf8("ЕЛКА") << QString::fromUtf8("ёлка")
                                               << cyrillic << true;
    QTest::addRow("е for ё inside a word") << QString::fromUtf8("самолет") << QString::fromUtf8("самолёт")
                                           << cyrillic << true;
    QTest::addRow("ё typed for ё") << QString::fromUtf8("Самолёт") << QString::fromUtf8("самолёт")
                                   << cyrillic << true;
    QTest::addRow("ё typed for е is another word") << QString::fromUtf8("нёбо") << QString::fromUtf8("небо")
                                                   << cyrillic << false;
    // The е-for-ё allowance changes nothing else, so an extra letter is still wrong.
    QTest::addRow("е for ё, other letters wrong") << QString::fromUtf8("ежи") << QString::fromUtf8("ёж")
                                                  << cyrillic << false;
    QTest::addRow("y with diaeresis is no sharp s") << QString::fromUtf8("ß") << QString::fromUtf8("ÿ")
                                                    << western << false;
    // A very long input is simply unequal; it must not fail in any other way.
    QTest::addRow("ten thousand letters") << QString(10000, QLatin1Char('a')) << "Apple" << western << false;
    QTest::addRow("empty") << "" << "Apple" << western << false;
    QTest::addRow("only spaces") << "   " << "Apple" << western << false;
}

void TestTypingRules::comparison()
{
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(int, charset);
    QFETCH(bool, right);
    // The answer is first turned into its stored form for the charset, so isRightAnswer receives
    // it as the vocabulary holds it, together with the same charset.
    QCOMPARE(isRightAnswer(typed, storedtext::stored(answer, charset), charset), right);
}

void TestTypingRules::blankAnswers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("blank");
    // Blank means nothing is left after trimming spaces and dropping control characters, the same
    // cleaning the comparison uses.
    QTest::addRow("empty") << "" << true;
    QTest::addRow("spaces") << "    " << true;
    QTest::addRow("a letter between spaces") << "  a " << false;
    QTest::addRow("only a pasted tab") << "\t" << true;
    QTest::addRow("spaces and control characters") << QStringLiteral(" \x01 \r\n") << true;
}

void TestTypingRules::blankAnswers()
{
    QFETCH(QString, typed);
    QFETCH(bool, blank);
    QCOMPARE(isBlankAnswer(typed), blank);
}

void TestTypingRules::repeatModeSetting_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<RepeatMode>("mode");
    // Only 1, 2 and 3 select a mode, and every other value falls back to OnlyOnce.
    QTest::addRow("1") << "1" << RepeatMode::OnlyOnce;
    QTest::addRow("2") << "2" << RepeatMode::AllUntilAllFound;
    QTest::addRow("3") << "3" << RepeatMode::UnfoundUntilAllFound;
    QTest::addRow("0") << "0" << RepeatMode::OnlyOnce;
    QTest::addRow("4") << "4" << RepeatMode::OnlyOnce;
    QTest::addRow("x") << "x" << RepeatMode::OnlyOnce;
    QTest::addRow("missing") << "" << RepeatMode::OnlyOnce;
    QTest::addRow("negative") << "-3" << RepeatMode::OnlyOnce;
    // A number too large for an integer also falls back to OnlyOnce.
    QTest::addRow("huge") << "99999999999999999999" << RepeatMode::OnlyOnce;
    // A leading number is read and anything after it is ignored, as is a leading blank.
    QTest::addRow("number then letters") << "3abc" << RepeatMode::UnfoundUntilAllFound;
    QTest::addRow("leading blank") << " 2" << RepeatMode::AllUntilAllFound;
    // Fractions are rounded half to even, so 2.5 gives 2 (AllUntilAllFound) and 2.7 gives 3
    // (UnfoundUntilAllFound).
    QTest::addRow("half rounds to even") << "2.5" << RepeatMode::AllUntilAllFound;
    QTest::addRow("fraction rounds up") << "2.7" << RepeatMode::UnfoundUntilAllFound;
}

void TestTypingRules::repeatModeSetting()
{
    QFETCH(QString, stored);
    QFETCH(RepeatMode, mode);
    QCOMPARE(repeatModeFromSetting(stored), mode);
}

void TestTypingRules::switchSetting_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("on");
    // Only a value numerically equal to 1 turns the switch on, so 1.0 counts but 11 and -1 do not.
    QTest::addRow("1") << "1" << true;
    QTest::addRow("1.0") << "1.0" << true;
    QTest::addRow("0") << "0" << false;
    QTest::addRow("missing") << "" << false;
    QTest::addRow("letters") << "yes" << false;
    QTest::addRow("minus 1") << "-1" << false;
    QTest::addRow("11") << "11" << false;
    QTest::addRow("huge") << "1e300" << false;
}

void TestTypingRules::switchSetting()
{
    QFETCH(QString, stored);
    QFETCH(bool, on);
    QCOMPARE(switchFromSetting(stored), on);
    // The value that switchSetting writes must read back as the same switch state.
    QCOMPARE(switchFromSetting(typingrules::switchSetting(on)), on);
}

void TestTypingRules::sliderClick_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("barPos");
    QTest::addColumn<int>("seconds");
    // The click place is clamped to 0…2130, where 2130 is the thumb's last place, and seconds run
    // from 5 to 20. That is 15 steps of 142 units each: 141 still gives 5, 142 gives 6, and
    // 1000/142 = 7.04 gives 5 + 7 = 12.
    QTest::addRow("left end") << 0.0 << 0 << 5;
    QTest::addRow("just before a second") << 141.0 << 141 << 5;
    QTest::addRow("one second on") << 142.0 << 142 << 6;
    QTest::addRow("1000") << 1000.0 << 1000 << 12;
    QTest::addRow("2130, the thumb's last place") << 2130.0 << 2130 << 20;
    QTest::addRow("beyond 2130") << 2200.0 << 2130 << 20;
    QTest::addRow("the track's right end") << 2250.0 << 2130 << 20;
    // limitSeconds clamps the raw x on its own, so −30 gives 5 and 1e9 gives 20.
    QTest::addRow("left of the track") << -30.0 << 0 << 5;
    QTest::addRow("far beyond the track") << 1e9 << 2130 << 20;
}

void TestTypingRules::sliderClick()
{
    QFETCH(double, x);
    QFETCH(int, barPos);
    QFETCH(int, seconds);
    QCOMPARE(barPosForClick(x), barPos);
    QCOMPARE(limitSeconds(x), seconds);
    // The caption is the number of seconds followed by " sec".
    QCOMPARE(limitCaption(seconds), QString::number(seconds) + QStringLiteral(" sec"));
}

void TestTypingRules::sliderDrag_data()
{
    QTest::addColumn<int>("barPos");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("dragged");
    // A drag adds the offset to the current bar place and clamps the result to 0…2130.
    QTest::addRow("right") << 1000 << 150 << 1150;
    QTest::addRow("left") << 1000 << -300 << 700;
    QTest::addRow("past the left end") << 60 << -300 << 0;
    QTest::addRow("past the right end") << 2100 << 90 << 2130;
}

void TestTypingRules::sliderDrag()
{
    QFETCH(int, barPos);
    QFETCH(int, offset);
    QFETCH(int, dragged);
    QCOMPARE(barPosForDrag(barPos, offset), dragged);
}

void TestTypingRules::sliderSetting_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<double>("place");
    QTest::addColumn<int>("seconds");
    // Missing, non-numeric and negative values read as 0, while fractions are kept as they are.
    QTest::addRow("missing") << "" << 0.0 << 5;
    QTest::addRow("1000") << "1000" << 1000.0 << 12;
    // 284.5 / 142 is just over 2, so the limit is 5 + 2 = 7 seconds.
    QTest::addRow("a fraction") << "284.5" << 284.5 << 7;
    QTest::addRow("letters") << "abc" << 0.0 << 5;
    QTest::addRow("negative") << "-500" << 0.0 << 5;
    // A huge value is clamped to 2250, the track's right end rather than the thumb's last place,
    // and limitSeconds still gives 20 for it.
    QTest::addRow("huge") << "1e12" << 2250.0 << 20;
}

void TestTypingRules::sliderSetting()
{
    QFETCH(QString, stored);
    QFETCH(double, place);
    QFETCH(int, seconds);
    QCOMPARE(trackPlaceFromSetting(stored), place);
    QCOMPARE(limitSeconds(trackPlaceFromSetting(stored)), seconds);
}

// A drill of `words` words in database order, answered as `answers` says
// (R right, W wrong): the positions it asks, in order, and where it ends.
void TestTypingRules::drillOrder_data()
{
    // In the answer script, spaces only separate passes for the reader; the expected positions are
    // 1-based.
    QTest::addColumn<RepeatMode>("mode");
    QTest::addColumn<int>("words");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("asked");
    const auto once = RepeatMode::OnlyOnce;
    const auto all = RepeatMode::AllUntilAllFound;
    const auto unfound = RepeatMode::UnfoundUntilAllFound;
    // Mode 1 ends after one pass whatever the answers were.
    QTest::addRow("mode 1 asks each word once") << once << 4 << "RWWR" << "1 2 3 4";
    QTest::addRow("mode 1, one word") << once << 1 << "W" << "1";
    QTest::addRow("mode 2 ends after a clean pass") << all << 3 << "RRR" << "1 2 3";
    QTest::addRow("mode 2 repeats after a mistake") << all << 3 << "RWR RRR" << "1 2 3 1 2 3";
    QTest::addRow("mode 2 repeats until a pass is clean") << all << 3 << "WRR RWR RRR" << "1 2 3 1 2 3 1 2 3";
    // Three right answers over two passes, as many as words: not a clean pass yet.
    QTest::addRow("mode 2 right answers adding up to N") << all << 3 << "RWW RWR RRR" << "1 2 3 1 2 3 1 2 3";
    QTest::addRow("mode 2, one word") << all << 1 << "WWR" << "1 1 1";
    // Positions 2 and 5 are wrong in the first pass, so the second pass asks only those two, and
    // both right ends the drill.
    QTest::addRow("mode 3 repeats only the unfound") << unfound << 5 << "RWRRW RR" << "1 2 3 4 5 2 5";
    // After WRW positions 1 and 3 are unfound, after WR only 1 is left, and R ends the drill.
    QTest::addRow("mode 3 until every word is found") << unfound << 3 << "WRW WR R" << "1 2 3 1 3 1";
    QTest::addRow("mode 3, only the last wrong") << unfound << 3 << "RRW R" << "1 2 3 3";
    QTest::addRow("mode 3, a clean first pass") << unfound << 3 << "RRR" << "1 2 3";
    QTest::addRow("mode 3, one word") << unfound << 1 << "WR" << "1 1";
}

void TestTypingRules::drillOrder()
{
    QFETCH(RepeatMode, mode);
    QFETCH(int, words);
    QFETCH(QString, answers);
    QFETCH(QString, asked);
    QVector<int> order(words);
    std::iota(order.begin(), order.end(), 1);
    TypingDrill drill;
    drill.start(order, mode);
    // The spaces are removed because the drill itself decides where a pass ends.
    const QString script = QString(answers).remove(QLatin1Char(' '));
    QStringList positions;
    for (qsizetype k = 0; k < script.size(); ++k) {
        positions << QString::number(drill.position());
        QCOMPARE(drill.word(), order.at(drill.position() - 1));
        const TypingDrill::Next next = drill.answer(script.at(k) == QLatin1Char('R'));
        const bool last = k == script.size() - 1;
        // Every answer but the last must lead to another question and the last one to End, so a
        // drill that asks too many or too few questions fails here.
        QCOMPARE(next, last ? TypingDrill::Next::End : TypingDrill::Next::Question);
    }
    QCOMPARE(positions.join(QLatin1Char(' ')), asked);
}

void TestTypingRules::drillCounters()
{
    TypingDrill drill;
    // With the order {3, 1, 2}, word() returns the stored word while found() is indexed by
    // position. Position 1 is right, position 2 is wrong and position 3 is not yet asked.
    drill.start({3, 1, 2}, RepeatMode::AllUntilAllFound);
    QCOMPARE(drill.count(), 3);
    QCOMPARE(drill.word(), 3);
    drill.answer(true);
    drill.answer(false);
    QCOMPARE(drill.word(), 2);
    QVERIFY(drill.found(1));
    QVERIFY(!drill.found(2));
    QVERIFY(!drill.found(3));
    drill.answer(true);
    drill.answer(true); // a new pass: position 1 again
    // The counts add up across passes: three right answers and one wrong over both passes.
    QCOMPARE(drill.rightCount(), 3);
    QCOMPARE(drill.wrongCount(), 1);
    // Position 2 has not yet been answered right, so the drill is not all found.
    QVERIFY(!drill.allFound());
    // A new drill starts from nothing.
    drill.start({1, 2}, RepeatMode::OnlyOnce);
    QCOMPARE(drill.rightCount(), 0);
    QCOMPARE(drill.wrongCount(), 0);
    QCOMPARE(drill.position(), 1);
    QVERIFY(!drill.found(1));
    // Positions outside 1…count, here 0 and 3 for two words, are never found.
    QVERIFY(!drill.found(0));
    QVERIFY(!drill.found(3));
}

void TestTypingRules::countdown()
{
    Countdown countdown;
    // A countdown is not running before start.
    QVERIFY(!countdown.running());
    countdown.start(5);
    for (int second = 1; second <= 4; ++second) {
        // Each tick adds one used second and reports expired only on the tick that reaches the
        // limit; left() is the limit minus the used seconds.
        const Countdown::Tick tick = countdown.tick();
        QCOMPARE(tick.used, second);
        QVERIFY(!tick.expired);
        QCOMPARE(countdown.left(), 5 - second);
    }
    const Countdown::Tick last = countdown.tick();
    QCOMPARE(last.used, 5);
    QVERIFY(last.expired);
    // Expiring stops the countdown.
    QVERIFY(!countdown.running());
    // A tick that comes after the end changes nothing.
    QVERIFY(!countdown.tick().expired);
    QCOMPARE(countdown.left(), 0);
    // Stopped on the way, it keeps what was left.
    countdown.start(5);
    countdown.tick();
    countdown.stop();
    // After stop, a tick neither adds a second nor reports expiry.
    QCOMPARE(countdown.tick().used, 1);
    QCOMPARE(countdown.left(), 4);
}

void TestTypingRules::countdownNeedsASecond()
{
    Countdown countdown;
    countdown.start(0);
    // A limit of 0 is raised to 1, so the very first tick expires.
    QCOMPARE(countdown.limit(), 1);
    QVERIFY(countdown.tick().expired);
}

void TestTypingRules::labelTextsInEveryLanguage()
{
    // Every label must have text for all six language codes, and a failure reports the control's
    // name.
    for (const typingtexts::LabelText &text : typingtexts::labelTexts()) {
        for (const char *code : {"EN", "DE", "FR", "UZ", "RU", "SP"})
            QVERIFY2(!text.byLanguage.value(QString::fromLatin1(code)).isEmpty(), qPrintable(text.control));
    }
    QCOMPARE(typingtexts::startCaption(QStringLiteral("RU")), QString::fromUtf8("Старт"));
    QCOMPARE(typingtexts::stopCaption(QStringLiteral("FR")), QString::fromUtf8("Arrêter"));
    // A blank language code gives an empty caption rather than a fallback.
    QVERIFY(typingtexts::startCaption(QStringLiteral("  ")).isEmpty());
}

void TestTypingRules::helpTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("start");
    // German, Russian and Spanish fall back to the English help, and the help lines end with \r.
    QTest::addRow("English") << "EN" << QStringLiteral("Typing help:\r");
    QTest::addRow("German reads English") << "DE" << QStringLiteral("Typing help:\r");
    QTest::addRow("Russian reads English") << "RU" << QStringLiteral("Typing help:\r");
    QTest::addRow("Spanish reads English") << "SP" << QStringLiteral("Typing help:\r");
    QTest::addRow("Uzbek") << "UZ" << QStringLiteral("Yozish yordami\r");
    // The French help starts with its title followed by 53 spaces before the text.
    QTest::addRow("French, title and blanks") << "FR" << QStringLiteral("Aide de dactylographie:")
                                                              + QString(53, QLatin1Char(' ')) + QStringLiteral("Cette");
}

void TestTypingRules::helpTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, start);
    QVERIFY(typingtexts::helpText(language).startsWith(start));
}

// No QApplication is made, which is enough because these tests create no widgets or timers.
QTEST_APPLESS_MAIN(TestTypingRules)
#include "test_typingrules.moc"
