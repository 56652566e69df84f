/*
 * Checks the time, colour, CSV, event status, gradient and INI helpers against exact values. The
 * Utilities cases run on the AppTest fixture, while the Ini cases need none and work on text held
 * in memory. The clock, the event manager and the UI are reached through shared instances, so a
 * case sets the state it depends on before it reads a result.
 */
#include <QBuffer>
#include <QPainter>
#include <ctime>

#include "app/QuovaraEventManager.h"
#include "app/util/ColorUtils.h"
#include "app/util/IniFile.h"
#include "app/util/QuovUtils.h"
#include "app/util/TimeUtil.h"
#include "platform/Files.h"
#include "ui/UIInstance.h"
#include "ui/components/LayoutComponents.h"
#include "ui/components/TextGradient.h"
#include "unit/AppTest.h"

using namespace std::chrono_literals;
using Utilities = AppTest;

TEST_F(Utilities, TimeStampsCountFromTheEnginesClock) {
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(1'900'000'000'000, Qt::UTC);
    engine::Clock::Get().SetDate(now);
    EXPECT_EQ(TimeUtil::GetTimeSpanFromTimeStamp(1'900'000'005'000), 5s);
    EXPECT_EQ(TimeUtil::GetTimeSpanFromTimeStamp(1'899'999'999'000), -1s);
    // Zero counts as no time at all: it gives an empty span, not one reaching back from 2030 to
    // 1970.
    EXPECT_EQ(TimeUtil::GetTimeSpanFromTimeStamp(0), 0s);
    // The flag adds 32,400,000 ms, which is nine hours, to the same moment.
    EXPECT_EQ(TimeUtil::TimeStamp(now, true) - TimeUtil::TimeStamp(), 32'400'000);
}

// Puts the process in another time zone while it lives.
class TimeZone {
public:
    // Both members are read before the body overwrites TZ. The flag is needed because qgetenv
    // gives an empty array for an unset variable and an empty one alike, and the destructor must
    // tell them apart.
    explicit TimeZone(const char* name) : previous(qgetenv("TZ")), had(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", name);
        tzset();
    }
    ~TimeZone() {
        if (had)
            qputenv("TZ", previous);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray previous;
    bool had;
};

TEST_F(Utilities, ADateWithoutAZoneIsTakenAsUtcFarFromIt) {
    for (const char* zone : {"Pacific/Kiritimati", "America/Adak"}) {
        const TimeZone inZone(zone);
        const QDate day(2031, 6, 1);
        // Proves the zone took effect; at an offset of 0 the comparisons below would pass whatever
        // the helper did.
        ASSERT_NE(QDateTime(day, QTime(0, 0)).offsetFromUtc(), 0) << zone;
        EXPECT_EQ(TimeUtil::TimeStamp(QDateTime(QDate(1970, 1, 1), QTime(0, 0))), 0) << zone;
        EXPECT_EQ(TimeUtil::TimeStamp(QDateTime(day, QTime(12, 30))),
                  TimeUtil::TimeStamp(QDateTime(day, QTime(12, 30), Qt::UTC)))
            << zone;
    }
}

TEST_F(Utilities, EverySettingOfTheEventStatusReachesTheLivingHandlers) {
    QuovaraEventManager& event = *QuovaraEventManager::Instance();
    QObject staying;
    auto leaving = std::make_unique<QObject>();
    int calls = 0;
    for (QObject* receiver : {&staying, leaving.get()})
        event.AddEventStatusChangeHandler(receiver, [&](auto&, auto&) { ++calls; });
    event.SetEventStatus(eEventStatus::ShowingResults);
    leaving.reset();
    event.SetEventStatus(eEventStatus::ShowingResults);
    EXPECT_TRUE(event.IsEventProgressing());
    event.RemoveEventStatusChangeHandler(&staying);
    event.SetEventStatus(eEventStatus::AfterEvent);
    EXPECT_FALSE(event.IsEventProgressing());
    // The first setting calls both handlers, the repeated status only the staying one, and the
    // last none: 2 + 1 + 0.
    EXPECT_EQ(calls, 3);
}

TEST_F(Utilities, ColoursFallBackAndCsvIsWrittenUnquoted) {
    EXPECT_EQ(ColorUtils::GetColor(static_cast<eColorType>(3)), QColor(Qt::white));
    // A factor of 1 makes the colour opaque; 1.5 leaves it with its own alpha of 4.
    EXPECT_EQ(AlphaColorHelper::alphaColor({1, 2, 3, 4}, 1), QColor(1, 2, 3));
    EXPECT_EQ(AlphaColorHelper::alphaColor({1, 2, 3, 4}, 1.5F), QColor(1, 2, 3, 4));

    Utils::CSVExporter::WriteCSV({"a", "b", "c"}, {{"1", "2,5", "3"}});
    EXPECT_EQ(platform::ReadFile(platform::Profile::Get().PathOf("CSVExport.csv")), "a, b, c\n1,2,5,3\n");
}

TEST_F(Utilities, AGradientSpansItsTextAndTheFrameReadoutSettles) {
    TextGradient gradient;
    gradient.setProperty("font", QFont("Inter", 80, QFont::Black));
    gradient.setProperty("start", QColor(Qt::red));
    gradient.setProperty("end", QColor(Qt::blue));
    gradient.setProperty("text", "H");
    // The size follows from the font and the text, so the canvas can only be made once both are
    // set.
    QImage canvas(gradient.size().toSize(), QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    gradient.paint(&painter);
    QList<QColor> ink;
    for (int x = 0; x < canvas.width(); ++x)
        if (const QColor color = canvas.pixelColor(x, canvas.height() / 2); color.alpha() == 255) ink.append(color);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(ink.first().red(), 200);
    EXPECT_GT(ink.last().blue(), 200);

    const auto* readout = UIInstance::Instance()->Create<FrameChecker>("FrameChecker");
    Frames(100);
    EXPECT_EQ(readout->View()->property("text").toString(), "20.0 ms (50 fps)");
}

TEST(Ini, ReadsAndWritesItsSyntax) {
    QBuffer text;
    text.setData(
        "\xEF\xBB\xBF[Old]\ngone=1\n[ Main ] x\r\n; a=comment\n  name = \" a=b \" \n=no\nbare\n[broken\non= TRUE "
        "\nnumber=1\nNUMBER=1.5\n[old]\n");
    text.open(QIODevice::ReadOnly);
    IniFile file;
    file.Load(text);
    // A line without a key, without an equals sign or with an unclosed bracket is skipped, so "on"
    // still lands in Main. The second number replaces the first value but keeps the first spelling
    // of the key.
    const IniSection& main = file["MAIN"];
    EXPECT_EQ(main["name"].GetString(), "a=b");
    EXPECT_EQ(main["name"].GetString(true), " a=b ");
    EXPECT_TRUE(main["on"].ToBool());
    EXPECT_TRUE(main["missing"].ToBool(true));
    EXPECT_EQ(main["number"].ToInt(-1), -1);
    EXPECT_EQ(main["number"].ToDouble(), 1.5);
    file["More"].Add("tenth", 0.1F);
    EXPECT_EQ(file.GetContents(), "[Main]\nname= \" a=b \" \non= TRUE \nnumber=1.5\n\n[More]\ntenth=0.1\n\n");
    EXPECT_THROW(file.Add("main"), engine::Error);
    EXPECT_THROW(file.Load("/no/such/file"), engine::Error);
}

TEST(Ini, PositionsNeedAnOrderedSectionAndAValidStretch) {
    IniSection section;
    section.Add("a", 1);
    EXPECT_THROW(section.IndexOf("a"), engine::Error);
    section.Ordered = true;
    section.InsertRange(0, {{"b", 2}, {"c", true}});
    // Turns round two entries from position 1, so b c a becomes b a c.
    section.Reverse(1, 2);
    EXPECT_EQ(section.Keys().join(' '), "b a c");
    EXPECT_EQ(section.At(2).ToString(), "True");
    EXPECT_EQ(section.IndexOf("C"), 2);
    EXPECT_EQ(section.IndexOf("c", 0, 2), -1);
    EXPECT_THROW(section.Insert(0, "A", 0), engine::Error);
    EXPECT_THROW(section.RemoveRange(2, 2), engine::Error);
    EXPECT_THROW(section.RemoveAt(-1), engine::Error);
}
