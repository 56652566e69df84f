#pragma once

#include <QHash>
#include <functional>
#include <map>
#include <memory>

// A conversion's input, its result and its context.
struct IParseInputData {
    virtual ~IParseInputData() = default;
};
struct IParseOutputData {
    virtual ~IParseOutputData() = default;
};
struct IParseHelper {
    virtual ~IParseHelper() = default;
};

enum class ParserType { None = 0, SRVtoMODEL, MODELtoVIEW, VIEWtoMODEL, MODELtoSRV, SRVtoVIEW, VIEWtoSRV };

// The conversions of one direction, by command name.
class Parser {
public:
    using Output = std::unique_ptr<IParseOutputData>;
    using ParsingDelegate = std::function<Output(const IParseInputData& data, const IParseHelper* context)>;

    virtual ~Parser() = default;

    virtual void InitParsingDelegateContainer() { ParsingDelegateContainer.clear(); }
    // A key holds one function: a second throws.
    virtual void AddDelegate(const QString& key, ParsingDelegate conversion);
    virtual void AddDelegates(const QString& key, const QList<ParsingDelegate>& conversions);
    // Null for an unknown key, and when the conversion fails.
    virtual Output Parse(const QString& key, const IParseInputData& data, const IParseHelper* context) const;

private:
    QHash<QString, ParsingDelegate> ParsingDelegateContainer;
};

class SrvToModelParser : public Parser {};
class ModelToSrvParser : public Parser {};
class ModelToViewParser : public Parser {};
class ViewToModelParser : public Parser {};
class SrvToViewParser : public Parser {};
class ViewToSrvParser : public Parser {};

// A feature's parsers, by direction.
class ParsingManager {
public:
    // The first parser of a direction stays.
    void Add(ParserType type, std::unique_ptr<Parser> parser) { parserList.try_emplace(type, std::move(parser)); }
    void Remove(ParserType type) { parserList.erase(type); }
    void Clear() { parserList.clear(); }
    bool ContainsKey(ParserType type) const { return parserList.contains(type); }
    // Null means that there is nothing to show or send.
    Parser::Output Parse(ParserType type, const QString& key, const IParseInputData& data,
                         const IParseHelper* context = nullptr) const;

    std::map<ParserType, std::unique_ptr<Parser>> parserList;
};
