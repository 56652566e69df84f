/*
 * Looks up a conversion by direction and then by command name, and runs it. ParsingManager::Parse
 * picks the parser and hands over to Parser::Parse. Both turn exceptions into a null result, so a
 * caller tests the pointer.
 */
#include "net/Parser.h"

#include "engine/Guard.h"

void Parser::AddDelegate(const QString& key, ParsingDelegate conversion) {
    // Thrown before the assignment, so the first conversion stays.
    if (ParsingDelegateContainer.contains(key)) throw engine::Error("Registered twice: " + key);
    ParsingDelegateContainer[key] = std::move(conversion);
}

void Parser::AddDelegates(const QString& key, const QList<ParsingDelegate>& conversions) {
    for (const ParsingDelegate& conversion : conversions) AddDelegate(key, conversion);
}

Parser::Output Parser::Parse(const QString& key, const IParseInputData& data, const IParseHelper* context) const {
    try {
        if (!ParsingDelegateContainer.contains(key)) throw engine::Error("There is no [key] exists in the container!");
        return ParsingDelegateContainer[key](data, context);
    } catch (const std::exception&) {
        return nullptr;
    }
}

Parser::Output ParsingManager::Parse(ParserType type, const QString& key, const IParseInputData& data,
                                     const IParseHelper* context) const {
    try {
        // The key is tested first, because at() throws for a missing one; the second test finds a
        // null parser.
        if (!ContainsKey(type) || !parserList.at(type))
            throw engine::Error("There is no [type] exists in the parser map!");
        return parserList.at(type)->Parse(key, data, context);
    } catch (const std::exception&) {
        return nullptr;
    }
}
