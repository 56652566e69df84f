/*
 * Checks that a parser is found by type and then by name, that the first registration wins, and
 * that an unknown name, unsuitable input or a removed parser gives an empty result instead of an
 * exception.
 */
#include "net/Parser.h"

#include <gmock/gmock.h>

namespace {

// Serves as input and output at once, so a test can read the result the way it passed the value.
struct Number : IParseInputData, IParseOutputData {
    explicit Number(int value) : value(value) {}
    int value;
};

std::unique_ptr<Parser> Multiplier(int factor) {
    auto parser = std::make_unique<SrvToModelParser>();
    parser->AddDelegate("times", [factor](const IParseInputData& data, const IParseHelper*) {
        // The cast to a reference throws for input that is not a Number; Parse has to turn that
        // into an empty result.
        return std::make_unique<Number>(dynamic_cast<const Number&>(data).value * factor);
    });
    return parser;
}

TEST(Parsing, KeepsTheFirstRegistrationAndAnswersNothingForWhatItCannotConvert) {
    using enum ParserType;
    ParsingManager manager;
    manager.Add(SRVtoMODEL, Multiplier(2));
    manager.Add(SRVtoMODEL, Multiplier(3));
    EXPECT_ANY_THROW(manager.parserList[SRVtoMODEL]->AddDelegate("times", {}));
    // 21 * 2 = 42; had the second Add replaced the first, it would be 63.
    EXPECT_EQ(dynamic_cast<Number&>(*manager.Parse(SRVtoMODEL, "times", Number(21))).value, 42);

    EXPECT_FALSE(manager.Parse(SRVtoMODEL, "other", Number(1)));
    EXPECT_FALSE(manager.Parse(SRVtoMODEL, "times", IParseInputData()));
    manager.Remove(SRVtoMODEL);
    EXPECT_FALSE(manager.Parse(SRVtoMODEL, "times", Number(1)));
}

}  // namespace
