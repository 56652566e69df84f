#include "protocol/Codec.h"

#include <cstdlib>

using namespace protocol;

namespace {

/// Whatever was read can be written, and reading that changes nothing. Bytes are compared, since NaN equals nothing.
void CheckRoundTrip(const Object& object) {
    const QByteArray frame = EncodeFrame(object);
    try {
        if (EncodeFrame(DecodePayload(frame.sliced(frameHeaderSize))) != frame) std::abort();
    } catch (const FrameError&) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    try {
        CheckRoundTrip(DecodePayload(bytes));
    } catch (const FrameError&) {
    }
    try {
        FrameReader reader;
        for (const QByteArrayView half : {bytes.first(bytes.size() / 2), bytes.sliced(bytes.size() / 2)}) {
            reader.Append(half.toByteArray());
            while (const auto object = reader.Next()) CheckRoundTrip(*object);
        }
    } catch (const FrameError&) {
    }
    return 0;
}
