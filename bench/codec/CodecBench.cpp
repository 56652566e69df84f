#include "protocol/Codec.h"
#include "protocol/Commands.h"
#include "protocol/Keys.h"
#include "protocol/Message.h"

#include <QCborValue>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

using namespace protocol;
using namespace Flag;

namespace {

Object Pose(int user) {
    return Object().PutDouble("x", user * 0.37).PutDouble("z", user * -1.21).PutDouble("rot", user * 3.3);
}

Object User(int user) {
    const QString name = QString("Fan_%1").arg(user);
    Object body;
    body.PutLong(FLAG_USER_MIDX, user).PutText(FLAG_USER_NAME, name).PutInt(FLAG_USER_HAIR, 1153);
    body.PutInt(FLAG_USER_FACE, 1214).PutInt(FLAG_USER_COSTUME, 1324).PutInt(FLAG_USER_EYE, 113);
    body.PutText(FLAG_USER_GENDER, "Female");
    const Object variables = Pose(user).PutDouble("y", 0).PutObject("body", body).PutInt("action", 0);
    return Object().PutInt(Field::id, user).PutText(Field::name, name).PutObject(Field::variables, variables);
}

/// What arrives on entering a lobby of twenty walking users and opening the directory, for half a second.
QList<QByteArray> Payloads() {
    QList<Object> users;
    QList<Object> rooms;
    QList<Object> messages;
    for (int i = 0; i < 20; ++i) users.append(User(i));
    for (int i = 0; i < 10; ++i) {
        Object& room = rooms.emplace_back();
        room.PutInt(FLAG_STAR_INDEX, i)
            .PutText(FLAG_STAR_NAME, "Aurelio Vayne")
            .PutText(FLAG_FANDOM_NAME, "Sunchasers");
        room.PutInt(FLAG_COUNT, i).PutInt(FLAG_ACTIVE_TYPE, 4).PutText(FLAG_GRADE, "Rookie").PutInt(FLAG_TYPE, 3);
    }
    messages << MakeMessage(Op::ProximityList).PutObjectArray(Field::added, users)
             << MakeMessage(Op::PublicMessage).PutObject(Field::user, User(1)).PutText(Field::text, "안녕! Hello!")
             << MakeMessage(Op::ExtensionResponse)
                    .PutText(Field::command, Packet::PACKET_PARTY_ROOM_LIST)
                    .PutObject(Field::params, Object().PutObjectArray(FLAG_PARTY_ROOM_LIST, rooms));
    for (int i = 0; i < 20 * 25; ++i)
        messages << MakeMessage(Op::UserVariables).PutInt(Field::id, i % 20).PutObject(Field::variables, Pose(i));

    QList<QByteArray> payloads;
    for (const Object& message : messages) payloads.append(EncodeFrame(message).sliced(frameHeaderSize));
    return payloads;
}

void Decode(benchmark::State& state, auto decode) {
    const QList<QByteArray> payloads = Payloads();
    for ([[maybe_unused]] auto iteration : state) {
        for (const QByteArray& payload : payloads) benchmark::DoNotOptimize(decode(payload));
    }
}

void Ours(benchmark::State& state) { Decode(state, DecodePayload); }

void Generic(benchmark::State& state) {
    Decode(state, [](const QByteArray& payload) { return QCborValue::fromCbor(payload); });
}

BENCHMARK(Ours)->Repetitions(9)->MinTime(0.1);
BENCHMARK(Generic)->Repetitions(9)->MinTime(0.1);

/// Keeps each benchmark's median CPU time.
class Medians : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") times[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }

    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    Medians medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    std::printf("codec_ratio %.2f\n", medians.times["Ours"] / medians.times["Generic"]);
}
