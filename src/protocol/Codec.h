#pragma once

#include "protocol/Object.h"

#include <QByteArray>

#include <optional>

namespace protocol {

inline constexpr qsizetype frameHeaderSize = 4;
inline constexpr qsizetype maxFrameSize = 1 << 20;
inline constexpr int maxDepth = 16;
/// Keys and array elements in one frame, all levels together.
inline constexpr qsizetype maxItems = 1 << 16;

/// Thrown for bytes that are no frame, and for an object that does not fit into one.
class FrameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The big-endian 32-bit length and the object as one CBOR item.
QByteArray EncodeFrame(const Object& object);

/// Reads a frame's CBOR item, without the length before it.
Object DecodePayload(QByteArrayView payload);

/// Cuts a byte stream into frames.
class FrameReader {
public:
    void Append(const QByteArray& bytes);

    /// The next whole frame, if one has arrived. After a FrameError the stream is of no further use.
    std::optional<Object> Next();

private:
    QByteArray buffer;
    qsizetype consumed = 0;
};

}  // namespace protocol
