#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/net/HttpClient.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "foundation/TypedEvents.h"
#include "framework/remote/FetchBehaviour.h"

namespace bw {

// A configuration asset whose authored data can be refreshed from a table published at a URL: a fetch
// downloads it by HTTP GET, splits CSV or TSV text into rows of cells and hands them to the subclass.
// Readiness is told by two events: OnDataUpdate(flag) on every completion, OnDataReady(flag) on each
// change from not ready to ready; the flag is false when the fetch failed and the authored data stand.
// As a configuration asset it stores dataUrl, timeout and fetchBehaviour (a number). Main thread only: the
// response is delivered on the main thread.
class RemoteData : public engine::Asset {
public:
    using Row = std::vector<std::string>;
    using Table = std::vector<Row>;

    // Loaded as an asset: named after its file, and given its HTTP client by the scope that holds it.
    RemoteData() = default;
    // `name` is the asset's name (the context of its log lines); `http` sends its requests and must
    // outlive it (no fetch is possible without one).
    RemoteData(std::string name, engine::HttpClient* http);
    ~RemoteData() override;
    RemoteData(const RemoteData&) = delete;
    RemoteData& operator=(const RemoteData&) = delete;

    std::string dataUrl;
    std::int32_t timeout = 5;  // seconds
    FetchBehaviour fetchBehaviour = FetchBehaviour::Manual;
    BoolEvent OnDataReady;
    BoolEvent OnDataUpdate;

    void Fields(engine::FieldVisitor& v) override;

    // The given name, else the last part of the asset's path ("Localization/general" -> "general").
    std::string Name() const;
    bool IsReady() const { return isReady; }
    // The client that sends the fetches; it must outlive the asset.
    void SetHttpClient(engine::HttpClient* client) { http = client; }

    // Starts a fetch; fetches are not de-duplicated. A fetch under way ends with the asset.
    void FetchData();
    // The start-up entry: fetches with OnInit, else marks the authored data ready; nothing when ready.
    virtual void Init();
    // The enable hook (the asset database calls it after loading): with WhenEnabled the asset becomes not
    // ready until its fetch completes.
    void OnEnable() override;
    virtual std::string DataURL() const { return dataUrl; }

    // A response is a table only when its content type is exactly one of these two.
    static bool IsTableContentType(std::string_view contentType);
    // Splits a body at line feeds (empty lines kept), trims blanks and carriage returns at both ends of
    // each line, and splits it at every separator (no quoting; empty cells kept).
    static Table SplitTable(std::string_view body, char separator);
    // Whether every cell of a row is blank (spaces, tabs and line ends only): a blank line of the file.
    static bool IsBlankRow(const Row& row);

    // A table cell as an integer by To's rule ("," is a group separator: "1,5" is 15), or -1 when it
    // does not parse: table readers treat -1 as "no value".
    static std::int32_t TryGetInt(std::string_view data);
    // A table cell as a number with every "," read as the decimal point first, since published tables
    // may be written with decimal commas ("1,5" is 1.5), then by To's rule; -1 when it does not parse.
    static double TryGetDouble(std::string_view data);
    // A cell address for messages: "C1~(0,2)" for row 0, column 2; "*" for a negative column.
    static std::string GetTableAddress(int row, int col);

protected:
    // A body that is not a table. Returns whether the subclass took it as its data; the default logs an
    // error and takes nothing, and the fetch then counts as failed.
    virtual bool OnData(const std::string& text);
    virtual void OnData(const Table& table);

    void Log(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogError(std::string_view message) const;

    // Raises OnDataUpdate(flag) and, when the asset was not ready, becomes ready and raises OnDataReady.
    void MarkReady(bool flag);

private:
    static engine::Task<> Fetch(RemoteData& self, engine::CancellationToken token);
    std::string Formatted(std::string_view message) const;
    std::string Context() const;

    std::string name;
    engine::HttpClient* http = nullptr;
    bool isReady = false;
    // Ends the fetches under way when the asset goes.
    engine::CancellationSource lifetime;
};

}  // namespace bw
