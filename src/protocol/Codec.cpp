/*
 * Turns an Object into a length-prefixed CBOR frame and back. Encoder walks the values recursively
 * and writes a tag before the types that CBOR cannot tell apart; Decoder picks a reading method by
 * item type or tag, so that what Encoder wrote returns as the same type. Both charge their
 * containers to a Budget, and a broken rule surfaces as a FrameError through Require. FrameReader
 * gathers stream bytes in a buffer and hands whole payloads to DecodePayload, so a caller follows
 * an Append with calls to Next until it returns nothing.
 */
#include "protocol/Codec.h"

#include <QCborStreamReader>
#include <QCborStreamWriter>
#include <QVarLengthArray>
#include <QtEndian>

#include <limits>

namespace protocol {
namespace {

// CBOR has one integer type and untyped arrays. A bare integer is an int32 and a bare array holds objects; these tags
// mark the rest.
enum class Tag : quint64 { Byte = 50001, Long, IntArray, LongArray, TextArray };

void Require(bool condition, const char* reason) {
    if (!condition) throw FrameError(reason);
}

/// The limits on depth and item count, kept by both sides so that whatever can be sent can be read.
class Budget {
public:
    // Counts one container and its direct items. Leave gives back the depth but not the items, so
    // itemsLeft shrinks over the whole frame: an array of 3 objects with 2 keys each costs 3 + 2 +
    // 2 + 2 = 9. The comparison comes before the subtraction because itemsLeft is unsigned and
    // would wrap.
    void Enter(quint64 items) {
        Require(++depth <= maxDepth, "frame is nested too deeply");
        Require(items <= itemsLeft, "frame holds too many items");
        itemsLeft -= items;
    }
    void Leave() { --depth; }

private:
    int depth = 0;
    quint64 itemsLeft = maxItems;
};

class Encoder {
public:
    explicit Encoder(QByteArray* bytes) : writer(bytes) {}

    void Write(const Object& object) {
        budget.Enter(object.Size());
        writer.startMap(object.Size());
        for (const auto& [key, value] : object) {
            Write(key);
            std::visit([this](const auto& held) { Write(held); }, value.Data());
        }
        writer.endMap();
        budget.Leave();
    }

private:
    void Write(std::monostate) { writer.appendNull(); }
    void Write(bool value) { writer.append(value); }
    void Write(quint8 value) { Mark(Tag::Byte).append(qint64{value}); }
    void Write(qint32 value) { writer.append(qint64{value}); }
    void Write(qint64 value) { Mark(Tag::Long).append(value); }
    void Write(float value) { writer.append(value); }
    void Write(double value) { writer.append(value); }
    void Write(const QString& value) { writer.append(QStringView(value)); }

    template <typename T>
    void Write(const QList<T>& values) {
        if constexpr (std::is_same_v<T, qint32>)
            Mark(Tag::IntArray);
        else if constexpr (std::is_same_v<T, qint64>)
            Mark(Tag::LongArray);
        else if constexpr (std::is_same_v<T, QString>)
            Mark(Tag::TextArray);

        budget.Enter(values.size());
        writer.startArray(values.size());
        for (const T& value : values) {
            // The array's tag already gives the element type, so integers go out without one. A
            // qint64 of 7 is tag 50002 and 7, while a QList<qint64> holding 7 is tag 50004, a
            // one-item array and a bare 7.
            if constexpr (std::is_integral_v<T>)
                writer.append(qint64{value});
            else
                Write(value);
        }
        writer.endArray();
        budget.Leave();
    }

    QCborStreamWriter& Mark(Tag tag) {
        writer.append(static_cast<QCborTag>(tag));
        return writer;
    }

    QCborStreamWriter writer;
    Budget budget;
};

}  // namespace

// Stands outside the unnamed namespace because Object befriends protocol::Decoder; inside it, this
// would be another class, without access to entries.
class Decoder {
public:
    explicit Decoder(QByteArrayView payload) : reader(payload.data(), payload.size()), size(payload.size()) {}

    Object ReadPayload() {
        Object object = ReadObject();
        Require(reader.lastError() == QCborError::NoError, "frame is not valid CBOR");
        Require(reader.currentOffset() == size, "frame has bytes after its object");
        return object;
    }

private:
    Value ReadValue() {
        switch (reader.type()) {
        case QCborStreamReader::UnsignedInteger:
        case QCborStreamReader::NegativeInteger: return ReadInteger<qint32>();
        case QCborStreamReader::String: return ReadText();
        case QCborStreamReader::Map: return ReadObject();
        case QCborStreamReader::Array: return ReadArray(&Decoder::ReadObject);
        // Other encoders write a float as short as keeps its value; every half float is exactly a float.
        case QCborStreamReader::Float16: return Take(static_cast<float>(reader.toFloat16()));
        case QCborStreamReader::Float: return Take(reader.toFloat());
        case QCborStreamReader::Double: return Take(reader.toDouble());
        case QCborStreamReader::Tag: return ReadTagged();
        default:
            Require(reader.isBool() || reader.isNull(), "frame holds a value of no known type");
            return Take(reader.isNull() ? Value() : Value(reader.toBool()));
        }
    }

    Value ReadTagged() {
        // Take steps past the tag, so the reader stands on the item that it marks. The methods
        // below check that item's type themselves.
        switch (Take(static_cast<Tag>(reader.toTag()))) {
        case Tag::Byte: return ReadInteger<quint8>();
        case Tag::Long: return ReadInteger<qint64>();
        case Tag::IntArray: return ReadArray(&Decoder::ReadInteger<qint32>);
        case Tag::LongArray: return ReadArray(&Decoder::ReadInteger<qint64>);
        case Tag::TextArray: return ReadArray(&Decoder::ReadText);
        }
        throw FrameError("frame holds an unknown tag");
    }

    Object ReadObject() {
        Require(reader.isMap(), "frame lacks an object where one belongs");
        Object object;
        const qsizetype count = Enter();
        object.entries.reserve(count);
        // Braces evaluate left to right, so the key is read before its value. The entries are
        // filled directly, without the search that Put makes for each key.
        for (qsizetype i = 0; i < count; ++i) object.entries.append({ReadText(), ReadValue()});
        Leave();
        return object;
    }

    template <typename T>
    QList<T> ReadArray(T (Decoder::*readElement)()) {
        Require(reader.isArray(), "frame lacks an array where one belongs");
        QList<T> values;
        const qsizetype count = Enter();
        values.reserve(count);
        for (qsizetype i = 0; i < count; ++i) values.append((this->*readElement)());
        Leave();
        return values;
    }

    template <typename T>
    T ReadInteger() {
        Require(reader.isInteger(), "frame lacks an integer where one belongs");
        // toInteger() wraps beyond 64 signed bits, so the range is judged by the magnitude. A negative 0 is -2^64.
        const bool negative = reader.isNegativeInteger();
        // CBOR stores a negative number v as -1 - v, and toNegativeInteger() gives its absolute
        // value. For -128 that is 128, the magnitude is 127, and ~127 is -128 again. So the lowest
        // value of a signed type passes the same limit as its highest. A quint8 refuses every
        // negative, even -1 with its magnitude of 0.
        const quint64 magnitude = negative ? static_cast<quint64>(reader.toNegativeInteger()) - 1  //
                                           : reader.toUnsignedInteger();
        Require(magnitude <= quint64{std::numeric_limits<T>::max()} && (!negative || std::is_signed_v<T>),
                "frame holds an integer too large for its type");
        return Take(static_cast<T>(negative ? ~magnitude : magnitude));
    }

    QString ReadText() {
        Require(reader.isString(), "frame lacks a text where one belongs");
        // Through the stack, so that the QString is the only allocation.
        QVarLengthArray<char, 256> utf8(Length());
        // The second call must report the end of the string: that proves the text came in one
        // chunk, and it also moves the reader to the next item, so Take is not needed.
        Require(reader.readStringChunk(utf8.data(), utf8.size()).status == QCborStreamReader::Ok &&
                    reader.readStringChunk(nullptr, 0).status == QCborStreamReader::EndOfString,
                "frame ends inside a text");
        return QString::fromUtf8(utf8.constData(), utf8.size());
    }

    /// Every item takes a byte at least, so a length beyond the bytes that are left is a lie.
    qsizetype Length() const {
        Require(reader.isLengthKnown(), "frame holds an item without a length");
        const quint64 length = reader.length();
        Require(length <= static_cast<quint64>(size - reader.currentOffset()), "frame is shorter than it claims");
        return static_cast<qsizetype>(length);
    }

    qsizetype Enter() {
        const qsizetype count = Length();
        budget.Enter(count);
        Require(reader.enterContainer(), "frame is not valid CBOR");
        return count;
    }

    void Leave() {
        // leaveContainer() expects that every item was read, so a pending parse error has to be
        // caught first.
        Require(reader.lastError() == QCborError::NoError && reader.leaveContainer(), "frame is not valid CBOR");
        budget.Leave();
    }

    /// Steps over the item that `value` was read from.
    template <typename T>
    T Take(T value) {
        Require(reader.next(), "frame is not valid CBOR");
        return value;
    }

    QCborStreamReader reader;
    qsizetype size;
    Budget budget;
};

QByteArray EncodeFrame(const Object& object) {
    QByteArray frame;
    frame.reserve(256);
    Encoder(&frame).Write(object);
    const qsizetype length = frame.size();
    Require(length <= maxFrameSize, "frame is too large");
    // The length is taken before the header goes in front, and so leaves it out. An empty object
    // is the single byte A0, and its frame is 00 00 00 01 A0.
    frame.prepend(frameHeaderSize, '\0');
    qToBigEndian(static_cast<quint32>(length), frame.data());
    return frame;
}

Object DecodePayload(QByteArrayView payload) {
    Require(payload.size() <= maxFrameSize, "frame is too large");
    return Decoder(payload).ReadPayload();
}

void FrameReader::Append(const QByteArray& bytes) {
    // Next only advances consumed, so the bytes of finished frames are dropped here, once per
    // append rather than once per frame.
    buffer.remove(0, std::exchange(consumed, 0));
    buffer.append(bytes);
}

std::optional<Object> FrameReader::Next() {
    const QByteArrayView rest = QByteArrayView(buffer).sliced(consumed);
    if (rest.size() < frameHeaderSize) return std::nullopt;
    const qsizetype length = qFromBigEndian<quint32>(rest.data());
    // Checked as soon as the header is here, so that an oversized length fails at once instead of
    // letting the buffer grow towards it.
    Require(length <= maxFrameSize, "frame is too large");
    // A partial frame leaves consumed alone, so the next call starts at the same header. With a
    // length of 5, nothing is returned until 9 bytes are there.
    if (rest.size() < frameHeaderSize + length) return std::nullopt;
    consumed += frameHeaderSize + length;
    return DecodePayload(rest.sliced(frameHeaderSize, length));
}

}  // namespace protocol
