/*
 * Tests the typed Object and its binary form. EncodeFrame puts a header before a payload,
 * DecodePayload reads a bare payload, and FrameReader collects stream pieces until a frame is
 * whole. EveryType is the shared sample for round trips, cut streams and truncated payloads, so a
 * new field type belongs there. The limits on depth, items and size are tried in both directions,
 * as the encoder must refuse what the decoder would.
 */
#include "protocol/Codec.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using namespace protocol;

namespace {

// Holds extremes and empty values, and also small ones such as a long of 1 and a float of 1.0,
// which must not come back as a narrower or wider type.
Object EveryType() {
    return Object()
        .PutText("text", "안녕 😀")
        .PutText("long text", QString(1000, 'a'))
        .PutNull("null")
        .PutBool("bool", true)
        .PutByte("byte", 255)
        .PutInt("int", INT32_MIN)
        .PutLong("small long", 1)
        .PutFloat("float", 1.0F)
        .PutDouble("double", 1.0)
        .PutIntArray("ints", {INT32_MAX, -1})
        .PutLongArray("longs", {INT64_MIN, INT64_MAX})
        .PutLongArray("no longs", {})
        .PutTextArray("texts", {"", "b"})
        .PutObjectArray("objects", {Object(), Object().PutObject("inner", Object().PutInt("", 0))});
}

// Counts the outermost object as a level, so Nested(1) is an empty object. Levels must be at least
// 1, or the recursion does not end.
Object Nested(int levels) { return levels == 1 ? Object() : Object().PutObject("o", Nested(levels - 1)); }

Object RoundTrip(const Object& object) { return DecodePayload(EncodeFrame(object).sliced(frameHeaderSize)); }

TEST(Object, MissingKeysReadAsZeroAndOtherTypesThrow) {
    const Object object = Object().PutInt("int", 7).PutNull("null");
    // A missing key and a null both give the empty value of the type asked for. A value of another
    // type throws, even an int32 that would fit into the int64.
    EXPECT_EQ(object.GetLong("missing"), 0);
    EXPECT_TRUE(object.GetObjectArray("null").isEmpty());
    EXPECT_THAT([&] { object.GetLong("int"); }, testing::ThrowsMessage<TypeError>("int is int32, not int64"));
}

TEST(Object, AReplacedKeyKeepsItsPlaceAndCopiesStayAsTheyWere) {
    Object object = Object().PutInt("b", 1).PutInt("a", 2);
    const Object copy = object;
    // The new value has another type and still takes over the first place. The copy made before
    // must not see the change.
    object.PutText("b", "new");
    EXPECT_EQ(object.Keys(), (QStringList{"b", "a"}));
    EXPECT_EQ(object.GetText("b"), "new");
    EXPECT_EQ(copy.GetInt("b"), 1);
}

TEST(Codec, KeepsTypesAndOrder) { EXPECT_TRUE(RoundTrip(EveryType()) == EveryType()); }

TEST(Codec, WritesTheDocumentedBytes) {
    // A round trip would still pass if encoder and decoder changed together; fixed bytes catch
    // that.
    EXPECT_EQ(EncodeFrame(Object().PutInt("i", -2).PutLong("l", 3).PutIntArray("a", {1})).toHex(),
              "00000011a3616921616cd9c352036161d9c3538101");
}

TEST(Codec, ReadsFramesHoweverTheStreamIsCut) {
    const QByteArray stream = EncodeFrame(EveryType()) + EncodeFrame({}) + EncodeFrame(EveryType());
    // Single bytes split even the frame header, pieces of 7 cut at shifting places, and the whole
    // stream brings three frames in one Append, which is why Next is called until it returns
    // nothing.
    for (const qsizetype piece : {qsizetype{1}, qsizetype{7}, stream.size()}) {
        FrameReader reader;
        QList<Object> read;
        for (qsizetype at = 0; at < stream.size(); at += piece) {
            reader.Append(stream.mid(at, piece));
            while (const auto object = reader.Next()) read.append(*object);
        }
        EXPECT_TRUE(read == QList({EveryType(), Object(), EveryType()})) << "in pieces of " << piece;
    }
}

TEST(Codec, RefusesMalformedPayloads) {
    // The spaces are only for reading, as fromHex skips them. In "too many levels" the repeated
    // part opens maxDepth objects and the final a0 adds one more, just over the limit.
    const std::pair<const char*, QByteArray> cases[] = {
        {"nothing", ""},
        {"no object", "01"},
        {"bytes after the object", "a0 00"},
        {"a key that is no text", "a1 01 01"},
        {"a map without a length", "bf ff"},
        {"a text without a length", "a1 6161 7f 6161 ff"},
        {"a count beyond the frame", "a1 6161 9b 7fffffffffffffff"},
        {"a text beyond the frame", "a1 6161 7a 7fffffff"},
        {"an int32 out of range", "a1 6161 1a 80000000"},
        {"an int64 out of range", "a1 6161 d9c352 3b ffffffffffffffff"},
        {"a negative byte", "a1 6161 d9c351 20"},
        {"an unknown tag", "a1 6161 c1 01"},
        {"a byte string", "a1 6161 41 00"},
        {"a text among integers", "a1 6161 d9c353 82 01 6161"},
        {"too many levels", QByteArray("a1 6161").repeated(maxDepth) + "a0"},
        {"too many items", "a1 6161 9a 00010000" + QByteArray("a0").repeated(maxItems)},
    };
    for (const auto& [what, hex] : cases) EXPECT_THROW(DecodePayload(QByteArray::fromHex(hex)), FrameError) << what;

    // Every proper prefix must throw, from the empty one to the one that lacks a single byte. The
    // loop stops short of the full size, which is valid.
    const QByteArray whole = EncodeFrame(EveryType()).sliced(frameHeaderSize);
    for (qsizetype size = 0; size < whole.size(); ++size)
        EXPECT_THROW(DecodePayload(whole.first(size)), FrameError) << "cut at " << size;
}

TEST(Codec, ReadsAHalfFloatAsTheFloatOfTheSameValue) {
    const std::pair<const char*, float> cases[] = {
        {"3e00", 1.5F},
        {"fbff", -65504.F},
        {"0001", 0x1p-24F},
        {"7c00", std::numeric_limits<float>::infinity()},
    };
    for (const auto& [half, expected] : cases) {
        EXPECT_EQ(DecodePayload(QByteArray::fromHex(QByteArray("a1 6166 f9 ") + half)).GetFloat("f"), expected) << half;
    }
    // Checked apart from the table because NaN is not equal to itself.
    EXPECT_TRUE(std::isnan(DecodePayload(QByteArray::fromHex("a1 6166 f9 7e00")).GetFloat("f")));
}

TEST(Codec, RefusesAnOversizedFrameByItsLengthAlone) {
    FrameReader reader;
    // Only a length is given, 1,048,577, and no payload. Next must throw at once instead of
    // waiting for bytes that it would have to buffer.
    reader.Append(QByteArray::fromHex("00100001"));
    EXPECT_THROW(reader.Next(), FrameError);
}

TEST(Codec, WritesNothingThatCouldNotBeRead) {
    // maxDepth itself is allowed and one level more is not.
    EXPECT_TRUE(RoundTrip(Nested(maxDepth)) == Nested(maxDepth));
    EXPECT_THROW(EncodeFrame(Nested(maxDepth + 1)), FrameError);
    EXPECT_THROW(EncodeFrame(Object().PutIntArray("a", QList<qint32>(maxItems))), FrameError);
    // The text alone is as long as a whole frame may be, which leaves no room for its key.
    EXPECT_THROW(EncodeFrame(Object().PutText("t", QString(maxFrameSize, 'a'))), FrameError);
}

}  // namespace
