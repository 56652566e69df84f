/*
 * Checks the tables the app carries with it, and how their readers treat altered ones. The first
 * test loads the data as it stands. The others write small replacements into an overlay folder
 * with Replace, which has to happen before the load that is to read them. Both managers are shared
 * objects, and what they hold carries over from one load to the next within a test.
 */
#include "app/Core.h"
#include "app/state/QuovaraFSM.h"
#include "chatparty/EmoticonManager.h"
#include "data/TableManager.h"
#include "fandom/stars/StarDatasManager.h"
#include "platform/Files.h"
#include "ui/UIInstance.h"
#include "ui/popups/UIErrorPopup.h"
#include "unit/AppTest.h"

class ShippedData : public AppTest {
protected:
    void Replace(const QString& file, const QByteArray& text) {
        platform::WriteFile(folder.filePath("overlay/Data/" + file), text);
        engine::Resources::Get().SetOverlay(folder.filePath("overlay"));
    }

    static QString Names(const QList<StarData>& list) {
        QStringList names;
        for (const StarData& star : list) names.append(star.StarName);
        return names.join(' ');
    }

    TableManager& tables = *TableManager::Instance();
    StarDatasManager& stars = *Core::System().StarDatasManager;
};

TEST_F(ShippedData, LoadsAndEveryStarAndEmoticonHasItsPictures) {
    tables.LoadAll();
    stars.Load();
    EXPECT_GE(stars.GetStarDatas().size(), 55);
    for (const int gender : {0, 1})
        EXPECT_GE(std::ranges::count(stars.GetEventStarDatas(), gender, &StarData::Gender), 15);
    for (const StarData& star : stars.GetStarDatas())
        EXPECT_TRUE(engine::Resources::Get().Find(Format("cdn/StarImage/{0}", star.Index))) << star.Index;

    // Every emoticon number has its frames and exactly one button, in one of the picker's two tabs.
    QList<int> buttons;
    for (const int tab : {0, 1})
        for (const auto& button : tables.GetChatEmoticonInfoWithIndex(tab).value_or(TableManager::Emoticons{}))
            buttons.append(button->Group);
    // Buttons arrive tab by tab, so they are sorted before the comparison with 1 to EmoticonCount,
    // which then fails on a missing, repeated or unknown number alike.
    std::ranges::sort(buttons);
    QList<int> numbers;
    for (int number = 1; number <= EmoticonManager::EmoticonCount; ++number) {
        numbers.append(number);
        const auto frames = EmoticonManager::Instance()->Frames(number);
        EXPECT_GT(frames.size(), 1) << number;
        for (const auto& frame : frames) EXPECT_TRUE(frame.delay > 0 && !frame.sprite.isNull()) << number;
    }
    EXPECT_EQ(buttons, numbers);
    EXPECT_TRUE(tables.GetChatEmoticonInfoWithIndex(0));
    EXPECT_FALSE(tables.GetChatEmoticonInfoWithIndex(99));
    EXPECT_EQ(tables.GetTrackEventID("clickToGoogle"), "qva001");
    EXPECT_EQ(tables.GetTrackEventID("clicktogoogle"), "None");
}

TEST_F(ShippedData, ColumnsAreExactAttributesAndABadTableChangesNothing) {
    // The first row reads as ID 7, since blanks and a plus sign are accepted, and the row 9 nested
    // in it is not picked up. The last row spells its attribute in lower case, so there is no
    // entry 8.
    Replace("CostumeInfo.xml", R"(<CostumeInfos>
        <CostumeInfo ID=" +7 " Part="2" Gender="Male" Display="1" ModelName="a&amp;b" Extra="x"><CostumeInfo ID="9"/></CostumeInfo>
        <CostumeInfo ID="7" Part="0" Gender="Male" Display="1"/>
        <CostumeInfo id="8" Part="2" Gender="Male"/></CostumeInfos>)");
    tables.LoadCustumeInfo();
    const auto body = tables.GetHairInfo(7);
    EXPECT_EQ(body->ModelName, "a&b");
    EXPECT_FALSE(tables.GetBodyInfo(8));
    EXPECT_FALSE(tables.GetBodyInfo(9));
    EXPECT_EQ(tables.GetHairInfoWithGender(body).size(), 2);
    EXPECT_THAT(tables.GetBodyInfoWithGenderAndDisplay(body), testing::ElementsAre(body));

    // No content, a wrong root, an unclosed root, a fraction, and one more than the largest int,
    // 2147483647. After each of them the table still gives the same entry as before.
    for (const char* bad :
         {"", "<Other/>", "<CostumeInfos><CostumeInfo ID='1'/>", "<CostumeInfos><CostumeInfo ID='1.5'/></CostumeInfos>",
          "<CostumeInfos><CostumeInfo ID='2147483648'/></CostumeInfos>"}) {
        Replace("CostumeInfo.xml", bad);
        EXPECT_THROW(tables.LoadCustumeInfo(), engine::Error) << bad;
        EXPECT_EQ(tables.GetHairInfo(7), body);
    }

    Replace("CostumeInfo.xml", "<CostumeInfos/>");
    tables.LoadCustumeInfo();
    EXPECT_FALSE(tables.GetHairInfo(7));
    // An entry taken earlier stays readable after the table has been emptied.
    EXPECT_EQ(body->ID, 7);
}

TEST_F(ShippedData, StarsAreSortedSearchedAndMarkedByTheEventList) {
    // The event list keeps the order of this file, 4 before 2, and includes a star whose state is
    // Out. Index 99 has no star, so it is missing from the list but still counts as an event star.
    Replace("EventStarDatas.tsv", "Index\tState\r\n4\tOut\r\n2\tIn\r\n99\tIn\r\n");
    // The first line is skipped, even though it looks like star 9. The blank line, the eighth
    // column and the spaces around Carl are dropped.
    Replace("StarDatas.tsv",
            "9\tHeader\tF\t\t\t0\t0\r\n4\tMark\tM\t\tlink\t0\t1\textra\r\n \t\r\n3\t Carl \tC\t\t\t1\t0\r\n"
            "2\tAri\tB\t\t\t0\t0\r\n1\taaron\tA\t\t\t0\t0");
    stars.Load();
    EXPECT_EQ(Names(stars.GetStarDatas()), "aaron Ari Carl Mark");
    EXPECT_EQ(Names(stars.GetEventStarDatas()), "Mark Ari");
    // Case is ignored. Names that begin with the text come first, then those that merely contain
    // it, in sorted order.
    EXPECT_EQ(Names(stars.SearchStars("AR")), "Ari aaron Carl Mark");
    EXPECT_EQ(Names(stars.SearchStars("")), "aaron Ari Carl Mark");
    EXPECT_EQ(Names(stars.SearchStars("z")), "");
    EXPECT_EQ(stars.GetStarData("Mark")->StarLink, "link");
    EXPECT_TRUE(stars.IsEventStar(99));
    EXPECT_FALSE(stars.IsEventStar("Carl"));
    EXPECT_FALSE(stars.IsEventStar("mark"));
}

TEST_F(ShippedData, AMalformedStarFileEndsInAMessage) {
    Replace("EventStarDatas.tsv", "Index\tState\n1\tIn\n1\tIn");
    EXPECT_THROW(stars.Load(), engine::Error);
    Replace("EventStarDatas.tsv", "Index\tState");
    // A missing seventh column, a negative index, and a word where a number belongs, twice. The
    // line with Male must stay last: it is still in the overlay when QuovaraFSM runs below, and
    // the console text is checked for it.
    for (const char* line : {"1\tA\tF\t\t\t0", "-1\tA\tF\t\t\t0\t0", "1\tA\tF\t\t\tyes\t0", "1\tA\tF\t\t\t0\tMale"}) {
        Replace("StarDatas.tsv", QByteArray("Header\n") + line);
        EXPECT_THROW(stars.Load(), engine::Error) << line;
    }

    const ConsoleCapture console;
    (new QuovaraFSM)->setParent(engine::Persistent());
    Frames(2);
    const auto* popup = UIInstance::Instance()->GetPopup<UIErrorPopup>();
    ASSERT_TRUE(popup);
    EXPECT_THAT(popup->ErrorDesc.value().toStdString(), testing::HasSubstr("damaged"));
    EXPECT_THAT(console.Text(), testing::HasSubstr("Data/StarDatas: 'Male'"));
}
