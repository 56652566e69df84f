/*
 * Feeds literal pages and messages to the link preview code and compares the plain values that
 * come back. ReadOgMeta takes the page's bytes and, optionally, the page's address, which relative
 * picture addresses need. LinkIn works on message text alone, so its cases need no page.
 */
#include <gmock/gmock.h>

#include <QUrl>

#include "chatparty/links/LinkPreview.h"

using LinkPreview::ReadOgMeta;

TEST(LinkPreview, ReadsTheOgPropertiesOfTheHeadAsPlainText) {
    // The last two titles must not replace the first: one has no content, the other is only text
    // inside a script. The description in the body must not win either.
    const LinkPreview::OgMeta meta = ReadOgMeta(R"html(<!doctype html><html><head>
        <meta property="og:title" content="Kittens &amp; <b>friends</b>">
        <meta property="og:description" content="  So
           cute  ">
        <meta property="og:image" content="https://cdn.test/kitten.png">
        <meta property="og:url" content="https://kittens.test/">
        <meta property="og:site_name" content="skipped">
        <meta property="og:title">
        <script>document.write('<meta property="og:title" content="from a script">')</script>
        </head><body><meta property="og:description" content="from the body"></body></html>)html");
    EXPECT_EQ(meta.title, "Kittens & <b>friends</b>");
    // The line break and its indentation collapse into one space, and the outer spaces go.
    EXPECT_EQ(meta.description, "So cute");
    EXPECT_EQ(meta.image, "https://cdn.test/kitten.png");
    EXPECT_EQ(meta.url, "https://kittens.test/");
}

TEST(LinkPreview, AddressesOutsideTheWebAreDropped) {
    const LinkPreview::OgMeta meta = ReadOgMeta(R"html(<head>
        <meta property="og:url" content="javascript:alert(1)">
        <meta property="og:image" content="file:///etc/passwd"></head>)html");
    EXPECT_EQ(meta.url, "");
    EXPECT_EQ(meta.image, "");
}

TEST(LinkPreview, APicturesAddressIsTakenFromThePages) {
    const QUrl page("https://kittens.test/week/");
    // The leading slash resolves from the host's root, so "/week/" drops out of the result.
    EXPECT_EQ(ReadOgMeta(R"(<head><meta property="og:image" content="/k.png"></head>)", page).image,
              "https://kittens.test/k.png");
    EXPECT_EQ(ReadOgMeta(R"(<head><meta property="og:image" content="k.png"></head>)").image, "")
        << "without a page a bare name leads nowhere";
}

TEST(LinkPreview, APageWithoutHeadOrOfNoHtmlGivesNothing) {
    // The explicit 12 keeps the bytes after the leading zero, where a length found by scanning
    // would be 0.
    for (const QByteArray& page : {QByteArray(), QByteArray("\x00\xff\xfe garbage", 12), QByteArray(100'000, '<')}) {
        const LinkPreview::OgMeta meta = ReadOgMeta(page);
        EXPECT_EQ(meta.title, "");
        EXPECT_EQ(meta.url, "");
    }
}

TEST(LinkPreview, TheLinkInATextIsTakenWholeFromWhereItStartsToTheNextSpace) {
    const std::pair<QString, QString> cases[] = {
        {"look at http://127.0.0.1:9934/cdn/Pages/kittens.html, so cute!",
         "http://127.0.0.1:9934/cdn/Pages/kittens.html"},
        {"(see https://a.test/p?q=1&r=2)", "https://a.test/p?q=1&r=2"},
        {"WWW.a.test/x.", "http://WWW.a.test/x"},
        {"https://a.test/\"><b>", "https://a.test/"},
        {"no link here", ""},
        {"ftp://a.test/file", ""},
    };
    for (const auto& [text, link] : cases) EXPECT_EQ(LinkPreview::LinkIn(text), link) << text.toStdString();
}
